#pragma once
// The tweak loader: at process start it loads, in name order, every dylib in the device folder
// "/Library/MobileSubstrate/DynamicLibraries" whose filter plist selects this process, so the
// tweak's load-time initialiser runs as it would on the phone.
#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

namespace device {

// What became of one dylib found in the folder.
struct TweakOutcome {
    std::filesystem::path dylib; // host path of the dylib
    bool loaded { false };
    std::string reason; // why it was loaded or skipped
};

// Looks at every "*.dylib" in the folder, sorted byte-wise by name, and reads the filter beside
// it (same stem, ".plist"; XML, binary or OpenStep). A dylib is loaded when the filter's
// top-level "Filter" dictionary lists `bundleIdentifier` in its "Bundles" array or
// `executableName` in its "Executables" array (exact and case-sensitive; an empty name matches
// nothing). Loading is dlopen(RTLD_NOW | RTLD_GLOBAL) of the file as DeviceFile opens it (a
// FIFO, a link loop or a link out of the device root is refused, never waited on); the library
// stays loaded for the life of the process. A missing, unreadable or malformed filter, a refused
// file or a failed dlopen skips that dylib with one system-log line and the rest go on. A
// missing folder loads nothing.
std::vector<TweakOutcome> loadTweaks(std::string_view bundleIdentifier, std::string_view executableName);

} // namespace device
