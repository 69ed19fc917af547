#pragma once
// The surfaces of Spotlight: "search", the search screen as it appears (the field, a row of
// result apps and the keyboard, in its own window in front), and "resultContextMenu", the
// results with one held down until its context menu opens and then its "Share App" submenu.
#include "hosts/common/HostScene.h"

#include <vector>

std::vector<HostScene> spotlightScenes();
