#pragma once
// The host apps' own code, by bundle identifier: the classes each host process has before any
// tweak loads, and the surfaces it shows.
#include "hosts/common/HostScene.h"

#include <string_view>
#include <vector>

// Registers the classes of the host with `bundleIdentifier` (none for a host this simulator
// does not model). The host process calls it before its tweak loader runs; a second call does
// nothing more.
void registerHostClasses(std::string_view bundleIdentifier);

// The surfaces of that host, in the order it shows them; none for a host without any.
std::vector<HostScene> hostScenes(std::string_view bundleIdentifier);
