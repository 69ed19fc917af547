#pragma once
// The surfaces of the Settings app: "settings", its root split-view container showing the
// root list in the page stack.
#include "hosts/common/HostScene.h"

#include <vector>

std::vector<HostScene> settingsScenes();
