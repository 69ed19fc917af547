#include "platform/foundation/internal/DomainFileLock.h"

#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

namespace device {

DomainFileLock::DomainFileLock(const std::filesystem::path& lockPath)
{
    int fd = ::open(lockPath.c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0644);
    if (fd < 0) {
        m_error = "cannot open lock file " + lockPath.string() + ": " + std::strerror(errno);
        return;
    }
    int result;
    do
        result = ::flock(fd, LOCK_EX);
    while (result != 0 && errno == EINTR);
    if (result != 0) {
        m_error = "cannot lock " + lockPath.string() + ": " + std::strerror(errno);
        ::close(fd);
        return;
    }
    m_fd = fd;
}

DomainFileLock::~DomainFileLock()
{
    if (m_fd >= 0)
        ::close(m_fd); // closing the only descriptor releases the flock
}

} // namespace device
