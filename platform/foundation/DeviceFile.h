#pragma once
// A file of the device root that the device reads or loads code from (a tweak, a bundle's
// executable or Info.plist, a pane entry, an image), opened only after the checks that keep a
// planted file from hanging or escaping the process: the path is opened without reading
// (O_PATH), so no FIFO or device is ever waited on; it must be a regular file; and the file it
// reached, links followed, must lie inside the device root. Only then is it opened for reading,
// non-blocking, as that same file. A self-referencing link or any other failure is an error,
// never an exception.
//
// Owns its descriptor and closes it when it goes, except after loadLibrary succeeded.
#include "platform/foundation/UniqueFd.h"

#include <cstddef>
#include <filesystem>
#include <optional>
#include <string>

namespace device {

class DeviceFile {
public:
    // Opens the file at `path`, a host path inside the device root (e.g. resolve("/x.dylib")).
    // On failure the object is closed and reason() says why: "is not a regular file",
    // "resolves outside the device root ...", or the system's reason ("Too many levels of
    // symbolic links"); isAbsent() tells a missing file (no refusal) from a refused one.
    static DeviceFile open(const std::filesystem::path& path);

    // Whether `path` is a folder inside the device root, reached by the same checks. False
    // otherwise, with *error saying why (as reason() does), except when nothing is there: no
    // refusal, no error.
    static bool isFolder(const std::filesystem::path& path, std::string* error = nullptr);

    bool isOpen() const { return m_fd.isOpen(); }
    bool isAbsent() const { return m_absent; }
    // Why the last step failed, alone and as "<path>: <reason>".
    const std::string& reason() const { return m_reason; }
    std::string error() const { return m_path.string() + ": " + m_reason; }

    // The whole file, when it is open and holds at most `limit` bytes; none otherwise, with
    // reason() set.
    std::optional<std::string> readAll(std::size_t limit);

    // dlopen of exactly this file, by its descriptor. On success the descriptor stays open for
    // the life of the process (libraries are never unloaded, and the library's image name is
    // "/proc/self/fd/N", which must keep naming it); on failure reason() holds dlerror's text.
    void* loadLibrary(int flags);

private:
    DeviceFile(int fd, std::filesystem::path path, std::string reason, bool absent = false);

    UniqueFd m_fd;
    std::filesystem::path m_path;
    std::string m_reason;
    bool m_absent { false };
};

} // namespace device
