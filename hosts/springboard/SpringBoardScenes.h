#pragma once
// The surfaces of the home-screen process, each shown in a window of its own.
#include "hosts/common/HostScene.h"

#include <vector>

std::vector<HostScene> springBoardScenes();
