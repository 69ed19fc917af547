#include "platform/foundation/DeviceFile.h"

#include "platform/foundation/DeviceRoot.h"
#include "platform/foundation/UniqueFd.h"

#include <cerrno>
#include <climits>
#include <cstring>
#include <dlfcn.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>
#include <utility>

namespace device {

namespace {

std::string descriptorPath(int fd) { return "/proc/self/fd/" + std::to_string(fd); }

// Where the open descriptor `fd` really is, every link resolved; empty when the system will
// not say.
std::string locationOf(int fd)
{
    char target[PATH_MAX];
    const ssize_t length = ::readlink(descriptorPath(fd).c_str(), target, sizeof target);
    return length > 0 && static_cast<std::size_t>(length) < sizeof target ? std::string(target, length) : "";
}

bool liesInsideRoot(const std::string& location)
{
    std::error_code error;
    const std::filesystem::path given = root().empty() ? std::filesystem::path(".") : root();
    const std::string base = std::filesystem::canonical(given, error).string();
    if (error || location.empty())
        return false;
    return base == "/" || location == base || location.starts_with(base + "/");
}

constexpr int kAbsent = -2;

// Opens `path` as a name only (O_PATH: nothing is read, nothing waited on), following links,
// and checks that what it reached is of the file type `type` and lies inside the root.
// Returns the descriptor, or -1 with `reason` set (kAbsent when nothing is there).
int reach(const std::filesystem::path& path, mode_t type, std::string& reason, struct stat& info)
{
    UniqueFd fd { ::open(path.c_str(), O_PATH | O_CLOEXEC) };
    if (!fd.isOpen()) {
        const int code = errno;
        reason = std::strerror(code);
        return code == ENOENT || code == ENOTDIR ? kAbsent : -1;
    }
    if (::fstat(fd.get(), &info) != 0) {
        reason = std::strerror(errno);
    } else if ((info.st_mode & S_IFMT) != type) {
        reason = type == S_IFDIR ? "is not a folder" : S_ISDIR(info.st_mode) ? "is a folder" : "is not a regular file";
    } else if (const std::string location = locationOf(fd.get()); !liesInsideRoot(location)) {
        reason = "resolves outside the device root (to " + location + ")";
    } else {
        return fd.release();
    }
    return -1;
}

} // namespace

DeviceFile DeviceFile::open(const std::filesystem::path& path)
{
    std::string reason;
    struct stat reached { };
    const int reachedName = reach(path, S_IFREG, reason, reached);
    if (reachedName < 0)
        return DeviceFile(-1, path, std::move(reason), reachedName == kAbsent);
    UniqueFd name { reachedName };
    // Reopened through the name's descriptor, so it is the file just checked whatever the
    // path names by now; non-blocking, so not even a swap could make the open wait.
    UniqueFd fd { ::open(descriptorPath(name.get()).c_str(), O_RDONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC) };
    const int code = errno;
    name.reset();
    if (!fd.isOpen())
        return DeviceFile(-1, path, std::strerror(code));
    struct stat opened { };
    if (::fstat(fd.get(), &opened) != 0 || !S_ISREG(opened.st_mode) || opened.st_ino != reached.st_ino
        || opened.st_dev != reached.st_dev)
        return DeviceFile(-1, path, "changed while it was opened");
    return DeviceFile(fd.release(), path, {});
}

bool DeviceFile::isFolder(const std::filesystem::path& path, std::string* error)
{
    std::string reason;
    struct stat reached { };
    const UniqueFd folder { reach(path, S_IFDIR, reason, reached) };
    if (!folder.isOpen() && error)
        *error = folder.get() == kAbsent ? std::string() : std::move(reason);
    return folder.isOpen();
}

DeviceFile::DeviceFile(int fd, std::filesystem::path path, std::string reason, bool absent)
    : m_fd(fd)
    , m_path(std::move(path))
    , m_reason(std::move(reason))
    , m_absent(absent)
{
}

std::optional<std::string> DeviceFile::readAll(std::size_t limit)
{
    if (!m_fd.isOpen())
        return std::nullopt;
    std::string bytes;
    char buffer[16384];
    for (;;) {
        const ssize_t count = ::read(m_fd.get(), buffer, sizeof buffer);
        if (count == 0)
            return bytes;
        if (count < 0 && errno == EINTR)
            continue;
        if (count < 0) {
            m_reason = std::strerror(errno);
            return std::nullopt;
        }
        bytes.append(buffer, static_cast<std::size_t>(count));
        if (bytes.size() > limit) {
            m_reason = "larger than " + std::to_string(limit) + " bytes";
            return std::nullopt;
        }
    }
}

void* DeviceFile::loadLibrary(int flags)
{
    if (!m_fd.isOpen())
        return nullptr;
    dlerror();
    void* handle = dlopen(descriptorPath(m_fd.get()).c_str(), flags);
    if (!handle) {
        const char* why = dlerror();
        m_reason = why ? why : "dlopen failed";
        // The loader's message starts with the name it was given, the descriptor's.
        if (const std::string name = descriptorPath(m_fd.get()) + ": "; m_reason.starts_with(name))
            m_reason.erase(0, name.size());
        return nullptr;
    }
    m_fd.release(); // kept open: it is the library's name from now on
    return handle;
}

} // namespace device
