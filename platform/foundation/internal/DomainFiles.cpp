#include "platform/foundation/internal/DomainFiles.h"

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace device {

namespace {
bool sameTime(const timespec& a, const timespec& b) { return a.tv_sec == b.tv_sec && a.tv_nsec == b.tv_nsec; }

FileIdentity identityFrom(const struct stat& info)
{
    FileIdentity identity;
    identity.present = true;
    identity.device = info.st_dev;
    identity.inode = info.st_ino;
    identity.size = info.st_size;
    identity.modified = info.st_mtim;
    identity.changed = info.st_ctim;
    return identity;
}

std::string failure(const char* what, const std::filesystem::path& path, int error)
{
    return std::string(what) + " " + path.string() + ": " + std::strerror(error);
}

// Renames without replacing: EEXIST when `to` exists. Falls back to a hard link plus unlink on
// file systems without RENAME_NOREPLACE; both refuse to clobber.
int renameNoReplace(const std::filesystem::path& from, const std::filesystem::path& to)
{
    if (::renameat2(AT_FDCWD, from.c_str(), AT_FDCWD, to.c_str(), RENAME_NOREPLACE) == 0)
        return 0;
    if (errno != EINVAL && errno != ENOSYS)
        return errno;
    if (::link(from.c_str(), to.c_str()) != 0)
        return errno;
    ::unlink(from.c_str());
    return 0;
}
} // namespace

bool FileIdentity::operator==(const FileIdentity& other) const
{
    if (present != other.present)
        return false;
    if (!present)
        return true;
    return device == other.device && inode == other.inode && size == other.size && sameTime(modified, other.modified)
        && sameTime(changed, other.changed);
}

FileIdentity identityOf(const std::filesystem::path& path, std::string* error)
{
    struct stat info { };
    if (::stat(path.c_str(), &info) == 0)
        return identityFrom(info);
    if (errno != ENOENT && error)
        *error = failure("cannot look at", path, errno);
    return {};
}

FileRead readWholeFile(const std::filesystem::path& path)
{
    FileRead result;
    int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
    if (fd < 0) {
        if (errno != ENOENT) {
            result.outcome = FileReadOutcome::Unreadable;
            result.error = failure("cannot open", path, errno);
            result.identity = identityOf(path); // so the file can still be moved aside
        }
        return result;
    }
    struct stat info { };
    if (::fstat(fd, &info) != 0) {
        result.outcome = FileReadOutcome::Unreadable;
        result.error = failure("cannot look at", path, errno);
        ::close(fd);
        return result;
    }
    result.identity = identityFrom(info);
    result.bytes.reserve(static_cast<std::size_t>(info.st_size));
    char buffer[16384];
    for (;;) {
        ssize_t count = ::read(fd, buffer, sizeof buffer);
        if (count > 0) {
            result.bytes.append(buffer, static_cast<std::size_t>(count));
            continue;
        }
        if (count < 0 && errno == EINTR)
            continue;
        if (count < 0) {
            result.outcome = FileReadOutcome::Unreadable;
            result.error = failure("cannot read", path, errno);
            ::close(fd);
            return result;
        }
        break;
    }
    ::close(fd);
    result.outcome = FileReadOutcome::Read;
    return result;
}

std::filesystem::path moveAside(const std::filesystem::path& path, const FileIdentity& expected, std::string* error)
{
    // Compare the inode only: a reader may have seen the file before a metadata change, and any
    // replacement by a writer comes with a new inode.
    struct stat info { };
    if (::lstat(path.c_str(), &info) != 0 || !expected.present || info.st_ino != expected.inode
        || info.st_dev != expected.device)
        return {};
    std::string base = path.string() + ".corrupt";
    for (unsigned attempt = 0;; ++attempt) {
        std::filesystem::path target = attempt == 0 ? base : base + "." + std::to_string(attempt);
        int result = renameNoReplace(path, target);
        if (result == 0)
            return target;
        if (result != EEXIST) {
            if (error)
                *error = failure("cannot move aside", path, result);
            return {};
        }
    }
}

} // namespace device
