/*
 * Takes a blocking, exclusive flock on a lock file inside the device root and gives it up by
 * closing the descriptor.
 */
#include "platform/foundation/internal/DomainFileLock.h"

#include "platform/foundation/internal/InsideRoot.h"

#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

namespace device {

DomainFileLock::DomainFileLock(const std::filesystem::path& root, const std::filesystem::path& lockPath)
{
    std::string why;
    int fd = openInsideRoot(root, lockPath, O_RDWR | O_CREAT, 0644, &why);
    if (fd < 0) {
        m_error = "cannot open lock file " + why;
        return;
    }
    int result;
    // A signal can interrupt the wait, so EINTR starts it again.
    do
        result = ::flock(fd, LOCK_EX);
    while (result != 0 && errno == EINTR);
    if (result != 0) {
        m_error = "cannot lock " + lockPath.string() + ": " + std::strerror(errno);
        ::close(fd);
        return;
    }
    // Set only once the flock is held, so after either early return held() is false and the
    // destructor closes nothing.
    m_fd = fd;
}

DomainFileLock::~DomainFileLock()
{
    if (m_fd >= 0)
        ::close(m_fd); // closing the only descriptor releases the flock
}

} // namespace device
