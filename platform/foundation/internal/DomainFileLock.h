#pragma once
// An exclusive advisory lock (flock) on a lock file beside a domain's property list, which
// serialises the read-merge-write of that domain across processes. The lock file itself is never
// renamed or removed, so every process always locks the same inode.
//
// Held for the life of the object; the lock is released when the object is destroyed.
#include "platform/foundation/UniqueFd.h"

#include <filesystem>
#include <string>

namespace device {

class DomainFileLock {
public:
    // Blocks until the lock on `lockPath` (inside the device root folder `root`, never reached
    // through a link out of it) is held. Check held(): when the lock file cannot be opened or
    // locked, the object holds nothing and error() says why.
    DomainFileLock(const std::filesystem::path& root, const std::filesystem::path& lockPath);
    DomainFileLock(const DomainFileLock&) = delete;
    DomainFileLock& operator=(const DomainFileLock&) = delete;

    bool held() const { return m_fd.isOpen(); }
    const std::string& error() const { return m_error; }

private:
    UniqueFd m_fd; // closing the only descriptor releases the flock
    std::string m_error;
};

} // namespace device
