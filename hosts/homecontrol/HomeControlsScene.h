#pragma once
// The Home control service's surface: a grid of accessory tiles (HUGridCellBackgroundView) and
// a smart container (HUCCSmartContainerView) below them, over Control Center's backdrop
// material ("modulesBackground"), which blurs the wallpaper the screen shows beneath.
#include "hosts/common/HostScene.h"

#include <vector>

id buildHomeControls();

std::vector<HostScene> homeControlServiceScenes();
