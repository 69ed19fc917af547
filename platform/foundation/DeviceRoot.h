#pragma once
// The device root: the one folder in which every device path ("/var/mobile/...",
// "/Library/...", "/System/Library/...", "/var/jb/...") resolves. A process sets it once at
// start-up, before anything touches a device path; it never changes afterwards.
#include <filesystem>
#include <string_view>

namespace device {

// Sets the folder that device paths resolve into. Must be called before any lookup.
void setRoot(std::filesystem::path root);

// The folder set by setRoot; empty when none was set.
const std::filesystem::path& root();

// Maps an absolute device path into the device root ("/var/mobile/x" -> "<root>/var/mobile/x").
// A trailing slash is kept; a relative path is taken as relative to the device's "/". "." and
// ".." are resolved by name, and ".." at "/" stays at "/", so the result always lies inside
// the root (links inside it aside: see InsideRoot for the files the platform creates).
std::filesystem::path resolve(std::string_view devicePath);

} // namespace device
