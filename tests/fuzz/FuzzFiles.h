#pragma once
// What the harnesses share: a scratch folder for the files they feed to the readers, and the
// check that turns a broken invariant into a finding.
#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <string_view>

namespace fuzz {

// A folder of this process's own, on a memory file system when there is one (the store's
// writes flush to disk, which tmpfs makes free). Made at the first call; lives until exit.
const std::filesystem::path& scratchFolder();

// Replaces the file at `path` with exactly `bytes`.
void writeFile(const std::filesystem::path& path, std::string_view bytes);

// The whole of a file; empty when there is none.
std::string readFile(const std::filesystem::path& path);

// Stops the process (a finding) with `what` on stderr unless `holds`.
void check(bool holds, const char* what);

inline std::string_view bytesOf(const uint8_t* data, std::size_t size)
{
    return { reinterpret_cast<const char*>(data), size };
}

} // namespace fuzz
