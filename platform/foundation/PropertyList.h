#pragma once
// Property lists on disk and in memory: reading the XML, binary and OpenStep text forms into
// libplist nodes, and writing a node tree to a file without ever leaving a half-written file.
#include <plist/plist.h>

#include <cstddef>
#include <filesystem>
#include <functional>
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

// Calls `visit` with each key and value of the dictionary node `dictionary`, in the node's own
// order; nothing for a node that is not a dictionary. The key lives only during its call.
void forEachPlistEntry(plist_t dictionary, const std::function<void(const char* key, plist_t value)>& visit);

// Limits every reader holds a property list to, checked before any node is built: other
// programs write these files, and none of them may take a process down. libplist's binary
// writer takes time growing with the square of the number of equal-shaped containers, so the
// object limit also bounds what writing an accepted tree back can cost.
constexpr int kMaxPropertyListDepth = 512;                // nested dictionaries and arrays
constexpr std::size_t kMaxPropertyListObjects = 1 << 15;  // shared references counted each time
constexpr std::size_t kMaxPropertyListFileSize = 4 << 20; // bytes; a domain or filter is far smaller
// Bytes of strings and data, shared ones counted each time: no file without sharing exceeds it.
constexpr std::size_t kMaxPropertyListContentBytes = kMaxPropertyListFileSize;

// Parses XML, binary or OpenStep text; the form is told from the first bytes (a leading UTF-8
// byte-order mark is skipped). Every form is held to the limits above, and its strings and keys
// must be UTF-8 text without NUL. On failure: null, and *error (if given) says why; for OpenStep
// text the reason starts with the line number ("line 3: ...").
PlistPtr parsePropertyList(std::string_view bytes, std::string* error = nullptr);

// Whether a node tree can be stored and read back: every string and key is UTF-8 text without
// NUL and containers nest at most kMaxPropertyListDepth levels. Otherwise false with *error.
bool isStorablePropertyList(plist_t root, std::string* error = nullptr);

// Reads and parses the file at `path` (a host path, not a device path). Only a regular file of
// at most kMaxPropertyListFileSize bytes is read (opened without blocking, so a FIFO cannot hang
// the reader). A missing, unreadable, special, oversized or malformed file gives null, and
// *error names the file and the reason.
PlistPtr readPropertyListFile(const std::filesystem::path& path, std::string* error = nullptr);

// The same for a file the device reads from its root (a filter, an Info.plist, a pane's entry
// or specifiers): reached as DeviceFile reaches it, so a link out of the root, a link loop or a
// special file is refused with *error saying so.
PlistPtr readDevicePropertyList(const std::filesystem::path& path, std::string* error = nullptr);

enum class PlistFormat { Binary, Xml };

// Writes `root` to `path` atomically: the bytes are first read back (a tree that would not read
// back as itself is refused), then go to a temporary file in the same folder
// (".<name>.tmp.<pid>.XXXXXX"), which is flushed to disk (fsync) and renamed over the target, so
// a reader sees either the old file or the complete new one. The folder is created if missing.
// On failure the target is untouched, no temporary file is left behind, and false is returned
// with *error.
bool writePropertyListAtomically(
    const std::filesystem::path& path, plist_t root, PlistFormat format, std::string* error = nullptr);

} // namespace device
