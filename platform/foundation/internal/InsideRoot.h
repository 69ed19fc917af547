#pragma once
// Opening and making files inside the device root without ever leaving it. Other programs can
// plant symbolic links in the root (a counter file linked to a file of the user's, a folder
// linked to /etc); a path is therefore walked from the root one component at a time with
// openat and O_NOFOLLOW. A link whose target is relative and stays inside the root is followed
// by that walk; an absolute target, or one that climbs above the root, is refused.
#include <filesystem>
#include <string>
#include <sys/types.h>

namespace device {

// Opens `path` (a host path inside the folder `root`, e.g. resolve("/var/run/x")) with `flags`
// (O_CREAT and `mode` as for open(2)); O_NOFOLLOW and O_CLOEXEC are always added. With O_EXCL a
// link in the last place is never followed. Missing folders on the way are made (0755). Returns
// the descriptor, or -1 with *error naming the path and the reason; "resolves outside the
// device root" when a link would lead out of it.
int openInsideRoot(
    const std::filesystem::path& root, const std::filesystem::path& path, int flags, mode_t mode, std::string* error);

// Makes the folder `folder` and any missing folder above it inside `root` the same way. False,
// with *error, when it cannot be made or a link on the way leads out of the root.
bool makeFoldersInsideRoot(const std::filesystem::path& root, const std::filesystem::path& folder, std::string* error);

} // namespace device
