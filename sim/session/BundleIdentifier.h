#pragma once
// A bundle identifier as the device takes one from a person, a script or the live page: a plain
// reverse-DNS name (letters, digits, '-' and '.'; no empty part, no leading '-'), short enough
// for any file system. It names a process, never a file, and can never be read as an option.
#include <optional>
#include <string>
#include <string_view>

namespace sim {

constexpr size_t kMaxBundleIdentifierLength = 255;

// Why `identifier` is not a bundle identifier, or nothing when it is one.
std::optional<std::string> bundleIdentifierProblem(std::string_view identifier);

} // namespace sim
