#pragma once
// Property lists on disk and in memory: reading the XML, binary and OpenStep text forms into
// libplist nodes, and writing a node tree to a file without ever leaving a half-written file.
#include <plist/plist.h>

#include <filesystem>
#include <memory>
#include <string>
#include <string_view>
#include <type_traits>

namespace device {

// Owns one libplist node tree and frees it with plist_free.
struct PlistDeleter {
    void operator()(plist_t p) const
    {
        if (p)
            plist_free(p);
    }
};
using PlistPtr = std::unique_ptr<std::remove_pointer_t<plist_t>, PlistDeleter>;

// Parses XML, binary or OpenStep text; the form is told from the first bytes (a leading UTF-8
// byte-order mark is skipped). On failure: null, and *error (if given) says why; for OpenStep
// text the reason starts with the line number ("line 3: ...").
PlistPtr parsePropertyList(std::string_view bytes, std::string* error = nullptr);

// Reads and parses the file at `path` (a host path, not a device path). A missing, unreadable
// or malformed file gives null, and *error names the file and the reason.
PlistPtr readPropertyListFile(const std::filesystem::path& path, std::string* error = nullptr);

enum class PlistFormat { Binary, Xml };

// Writes `root` to `path` atomically: the bytes go to a temporary file in the same folder,
// which is flushed to disk (fsync) and then renamed over the target, so a reader sees either
// the old file or the complete new one. The folder is created if missing. On failure the
// target is untouched, no temporary file is left behind, and false is returned with *error.
bool writePropertyListAtomically(
    const std::filesystem::path& path, plist_t root, PlistFormat format, std::string* error = nullptr);

} // namespace device
