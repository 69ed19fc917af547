#pragma once
// File-system steps of the defaults store: the identity of a domain file, reading it whole, and
// moving an unreadable one aside without ever replacing an earlier one. Plain functions over
// paths; they keep no state.
#include <cstddef>
#include <filesystem>
#include <string>
#include <sys/types.h>
#include <time.h>

namespace device {

// Which file a path named when it was looked at. Atomic replacement gives every new version of
// a domain file a new inode while the old one exists, so an equal identity almost always means
// the same content; see DefaultsStore for the one case where inode reuse makes it ambiguous.
struct FileIdentity {
    bool present { false };
    dev_t device { 0 };
    ino_t inode { 0 };
    off_t size { 0 };
    timespec modified {};
    timespec changed {};

    bool operator==(const FileIdentity& other) const;
};

enum class FileReadOutcome { Absent, Read, Unreadable };

struct FileRead {
    FileReadOutcome outcome { FileReadOutcome::Absent };
    FileIdentity identity; // of the file the bytes came from
    std::string bytes;
    std::string error; // set when Unreadable
};

// The identity of the file at `path`; not present when there is none. Any failure other than
// "no such file" also gives a not-present identity with *error set.
FileIdentity identityOf(const std::filesystem::path& path, std::string* error = nullptr);

// Reads the whole file at `path`, with the identity of exactly the file that was read. Only a
// regular file of at most `limit` bytes is read; anything else (a FIFO, a device, a folder, a
// symbolic link to one) is Unreadable with the identity of the path itself (lstat), and is never
// waited on: the file is opened without blocking.
FileRead readWholeFile(const std::filesystem::path& path, std::size_t limit);

// Renames the file at `path` to the first free name of "<path>.corrupt", "<path>.corrupt.1",
// "<path>.corrupt.2", ..., never replacing an existing file. Does nothing (and returns an empty
// path, no error) when `path` no longer has the identity `expected`, i.e. someone already moved
// or replaced it. Returns the new name, or an empty path with *error set on failure.
std::filesystem::path moveAside(const std::filesystem::path& path, const FileIdentity& expected, std::string* error);

// Removes the temporary files (".<name>.tmp.<pid>.XXXXXX") that writers of `path` killed
// mid-write left behind. Call it holding the domain's lock: then no live writer of this domain
// is between creating and renaming its temporary file, and a file whose writer's pid is gone
// is proven stale. A file of a pid still running is kept (it may be a reused pid).
void removeStaleTemporaries(const std::filesystem::path& path);

} // namespace device
