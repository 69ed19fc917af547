#pragma once
// The apps a session can launch on a device root: the hosts the simulator knows (each scene's
// bundle identifier) and the app bundles in the root's /Applications (by their Info.plist's
// CFBundleIdentifier), each once, sorted.
#include <filesystem>
#include <string>
#include <vector>

namespace sim {

std::vector<std::string> installedApps(const std::filesystem::path& root);

} // namespace sim
