#pragma once
// The Home control service's surface: a grid of accessory tiles (HUGridCellBackgroundView) and
// a smart container (HUCCSmartContainerView) below them.
#include "hosts/HostScene.h"

#include <vector>

id buildHomeControls();

std::vector<HostScene> homeControlServiceScenes();
