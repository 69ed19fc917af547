#include "platform/foundation/internal/InsideRoot.h"

#include "platform/foundation/UniqueFd.h"

#include <cerrno>
#include <climits>
#include <cstring>
#include <deque>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>
#include <vector>

namespace device {

namespace {

// Linux gives up on a path after 40 links; so does this walk.
constexpr int kMaxLinks = 40;

// Drops empty parts (from a trailing slash), "." and "/", but keeps "..", which the walk must
// resolve against the folders it really opened.
std::deque<std::string> componentsOf(const std::filesystem::path& path)
{
    std::deque<std::string> parts;
    for (const auto& part : path) {
        const std::string name = part.string();
        if (!name.empty() && name != "." && name != "/")
            parts.push_back(name);
    }
    return parts;
}

// The open folders from the root down to where the walk is; closes them all when done.
struct FolderStack {
    int top() const { return fds.back().get(); }
    std::vector<UniqueFd> fds;
};

bool fail(std::string* error, const std::filesystem::path& path, const std::string& why)
{
    if (error)
        *error = path.string() + ": " + why;
    return false;
}

// Walks `path` from `root`. Every component but the last must be a folder (made when missing);
// the last is opened with `flags`, or as a folder when `flags` is -1. Returns the descriptor or -1.
int walk(const std::filesystem::path& givenRoot, const std::filesystem::path& path, int flags, mode_t mode,
    std::string* error)
{
    const std::filesystem::path root = givenRoot.empty() ? "." : givenRoot; // no root set: the current folder
    const std::filesystem::path relative = path.lexically_normal().lexically_relative(root.lexically_normal());
    if (relative.empty() || *relative.begin() == "..") {
        fail(error, path, "resolves outside the device root " + root.string());
        return -1;
    }
    FolderStack folders;
    const int rootFd = ::open(root.c_str(), O_PATH | O_DIRECTORY | O_CLOEXEC);
    if (rootFd < 0) {
        fail(error, path, "cannot open the device root: " + std::string(std::strerror(errno)));
        return -1;
    }
    folders.fds.emplace_back(rootFd);
    std::deque<std::string> rest = componentsOf(relative);
    int links = 0;
    while (!rest.empty()) {
        const std::string name = rest.front();
        rest.pop_front();
        if (name == "..") {
            if (folders.fds.size() == 1) {
                fail(error, path, "resolves outside the device root " + root.string());
                return -1;
            }
            folders.fds.pop_back();
            continue;
        }
        const bool last = rest.empty();
        const bool folder = !last || flags == -1;
        auto openHere = [&] {
            return folder ? ::openat(folders.top(), name.c_str(), O_PATH | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC)
                          : ::openat(folders.top(), name.c_str(), flags | O_NOFOLLOW | O_CLOEXEC, mode);
        };
        int fd = openHere();
        if (fd < 0 && folder && errno == ENOENT) {
            if (::mkdirat(folders.top(), name.c_str(), 0755) != 0 && errno != EEXIST) {
                fail(error, path, "cannot make the folder " + name + ": " + std::strerror(errno));
                return -1;
            }
            fd = openHere();
        }
        if (fd >= 0) {
            if (!folder)
                return fd;
            folders.fds.emplace_back(fd);
            continue;
        }
        const int code = errno;
        struct stat info { };
        const bool link
            = ::fstatat(folders.top(), name.c_str(), &info, AT_SYMLINK_NOFOLLOW) == 0 && S_ISLNK(info.st_mode);
        if (!link || (last && (flags & O_EXCL))) {
            fail(error, path, std::strerror(code));
            return -1;
        }
        char target[PATH_MAX];
        const ssize_t length = ::readlinkat(folders.top(), name.c_str(), target, sizeof target - 1);
        if (length <= 0 || ++links > kMaxLinks) {
            fail(error, path, "cannot follow the link " + name);
            return -1;
        }
        if (target[0] == '/') {
            fail(error, path,
                "resolves outside the device root (" + name + " links to " + std::string(target, length) + ")");
            return -1;
        }
        const std::deque<std::string> replacement = componentsOf(std::string(target, length));
        rest.insert(rest.begin(), replacement.begin(), replacement.end());
    }
    // The path named the root itself.
    if (flags == -1)
        return ::dup(folders.top());
    fail(error, path, "is the device root, not a file");
    return -1;
}

} // namespace

int openInsideRoot(
    const std::filesystem::path& root, const std::filesystem::path& path, int flags, mode_t mode, std::string* error)
{
    return walk(root, path, flags, mode, error);
}

bool makeFoldersInsideRoot(const std::filesystem::path& root, const std::filesystem::path& folder, std::string* error)
{
    return UniqueFd(walk(root, folder, -1, 0, error)).isOpen();
}

} // namespace device
