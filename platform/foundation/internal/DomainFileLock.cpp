#include "platform/foundation/internal/DomainFileLock.h"

#include "platform/foundation/internal/InsideRoot.h"

#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <sys/file.h>
#include <utility>

namespace device {

DomainFileLock::DomainFileLock(const std::filesystem::path& root, const std::filesystem::path& lockPath)
{
    std::string why;
    UniqueFd fd { openInsideRoot(root, lockPath, O_RDWR | O_CREAT, 0644, &why) };
    if (!fd.isOpen()) {
        m_error = "cannot open lock file " + why;
        return;
    }
    int result;
    do
        result = ::flock(fd.get(), LOCK_EX);
    while (result != 0 && errno == EINTR);
    if (result != 0) {
        m_error = "cannot lock " + lockPath.string() + ": " + std::strerror(errno);
        return;
    }
    m_fd = std::move(fd);
}

} // namespace device
