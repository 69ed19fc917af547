#include "platform/foundation/internal/DomainFiles.h"

#include "platform/foundation/UniqueFd.h"

#include <cerrno>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <fcntl.h>
#include <signal.h>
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

FileRead readWholeFile(const std::filesystem::path& path, std::size_t limit)
{
    FileRead result;
    auto unreadable = [&](std::string why) {
        result.outcome = FileReadOutcome::Unreadable;
        result.error = std::move(why);
        result.bytes.clear();
        return result;
    };
    // Without blocking: a FIFO opens at once, and is then refused for not being a regular file.
    const UniqueFd fd { ::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC | O_NOCTTY) };
    if (!fd.isOpen()) {
        if (errno == ENOENT)
            return result;
        const int code = errno;
        result.identity = identityOf(path); // so the file can still be moved aside
        return unreadable(failure("cannot open", path, code));
    }
    struct stat info { };
    if (::fstat(fd.get(), &info) != 0) {
        const int code = errno;
        return unreadable(failure("cannot look at", path, code));
    }
    result.identity = identityFrom(info);
    if (!S_ISREG(info.st_mode)) {
        // What the path itself names (a symbolic link rather than its device), so that it is
        // what gets moved aside.
        struct stat own { };
        if (::lstat(path.c_str(), &own) == 0)
            result.identity = identityFrom(own);
        return unreadable(path.string() + ": " + (S_ISDIR(info.st_mode) ? "is a folder" : "is not a regular file"));
    }
    if (static_cast<uint64_t>(info.st_size) > limit) {
        return unreadable(path.string() + ": larger than " + std::to_string(limit) + " bytes");
    }
    result.bytes.reserve(static_cast<std::size_t>(info.st_size));
    char buffer[16384];
    for (;;) {
        ssize_t count = ::read(fd.get(), buffer, sizeof buffer);
        if (count > 0) {
            result.bytes.append(buffer, static_cast<std::size_t>(count));
            if (result.bytes.size() > limit) { // it grew while being read
                return unreadable(path.string() + ": larger than " + std::to_string(limit) + " bytes");
            }
            continue;
        }
        if (count < 0 && errno == EINTR)
            continue;
        if (count < 0) {
            const int code = errno;
            return unreadable(failure("cannot read", path, code));
        }
        break;
    }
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

void removeStaleTemporaries(const std::filesystem::path& path)
{
    const std::string prefix = "." + path.filename().string() + ".tmp.";
    std::error_code ec;
    for (std::filesystem::directory_iterator it(path.parent_path(), ec), end; !ec && it != end; it.increment(ec)) {
        const std::string name = it->path().filename().string();
        if (name.size() <= prefix.size() || name.compare(0, prefix.size(), prefix) != 0)
            continue;
        // The rest is exactly "<pid>.XXXXXX", or it is some other domain's file.
        const std::string rest = name.substr(prefix.size());
        const std::size_t dot = rest.find('.');
        if (dot == 0 || dot == std::string::npos || dot > 9 || rest.size() != dot + 7
            || rest.find_first_not_of("0123456789") != dot || rest.find('.', dot + 1) != std::string::npos)
            continue;
        const pid_t writer = static_cast<pid_t>(std::stol(rest.substr(0, dot)));
        if (writer > 0 && ::kill(writer, 0) != 0 && errno == ESRCH)
            ::unlink(it->path().c_str());
    }
}

} // namespace device
