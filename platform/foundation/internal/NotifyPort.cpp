#include "platform/foundation/internal/NotifyPort.h"

#include "platform/foundation/DeviceRoot.h"
#include "platform/foundation/SystemLog.h"
#include "platform/foundation/internal/InsideRoot.h"

#include <algorithm>
#include <cerrno>
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <random>
#include <system_error>

#include <fcntl.h>
#include <sys/socket.h>
#include <sys/un.h>
#include <unistd.h>

namespace device {

namespace {

constexpr int kBindAttempts = 4;
// Bounds one drain, so a steady stream of senders cannot keep the receiver in the loop.
constexpr int kMostWakeupsPerDrain = 64;

std::uint64_t fnv1a(const std::string& text)
{
    std::uint64_t hash = 14695981039346656037ull;
    for (unsigned char c : text) {
        hash ^= c;
        hash *= 1099511628211ull;
    }
    return hash;
}

// Zero-padded to 16 digits, because isRegistrationName accepts exactly that many; the buffer has
// one more byte for the terminator.
std::string hex(std::uint64_t value)
{
    char text[17];
    std::snprintf(text, sizeof text, "%016llx", static_cast<unsigned long long>(value));
    return text;
}

// Registration files are named "<pid>-<16 hex digits>"; anything else in the folder is not ours.
bool isRegistrationName(const std::string& name)
{
    // Splits at the first dash. A second dash fails the check below, since only lowercase hex
    // digits may follow the first.
    auto dash = name.find('-');
    if (dash == 0 || dash == std::string::npos || name.size() - dash - 1 != 16)
        return false;
    for (std::size_t i = 0; i < name.size(); ++i) {
        char c = name[i];
        bool ok = i < dash ? (c >= '0' && c <= '9') : i == dash || (c >= '0' && c <= '9') || (c >= 'a' && c <= 'f');
        if (!ok)
            return false;
    }
    return true;
}

// Where the abstract socket addresses of a folder's registrations begin. The folder's
// canonical path is hashed in, so device roots never share an address.
std::string addressPrefix(const std::filesystem::path& folder)
{
    std::error_code error;
    // Different spellings of one folder, or a link to it, must give the same prefix, or a waker
    // would send to addresses nobody bound. If it cannot be resolved, the path is hashed as given.
    std::filesystem::path canonical = std::filesystem::weakly_canonical(folder, error);
    return "lumiqa-notify/" + hex(fnv1a((error ? folder : canonical).string())) + "/";
}

// Returns the exact length to pass to bind and sendto: in the abstract namespace the length, not a
// terminating zero, marks where the name ends. The prefix is 31 bytes, so with pid 1234 the
// registration adds 21 and the name is 52 bytes long.
socklen_t addressOf(const std::string& prefix, const std::string& registration, sockaddr_un& address)
{
    std::string name = prefix + registration;
    address = sockaddr_un {};
    address.sun_family = AF_UNIX;
    // sun_path[0] stays 0 (the abstract namespace); the name is far shorter than sun_path.
    std::memcpy(address.sun_path + 1, name.data(), std::min(name.size(), sizeof address.sun_path - 1));
    return static_cast<socklen_t>(
        offsetof(sockaddr_un, sun_path) + 1 + std::min(name.size(), sizeof address.sun_path - 1));
}

void logError(const std::string& what) { systemLog("DarwinNotify: " + what + ": " + std::strerror(errno)); }

} // namespace

std::unique_ptr<NotifyPort> NotifyPort::open(const std::filesystem::path& folder)
{
    std::string error;
    if (!makeFoldersInsideRoot(root(), folder, &error)) {
        systemLog("DarwinNotify: cannot make " + error);
        return nullptr;
    }
    UniqueFd fd { ::socket(AF_UNIX, SOCK_DGRAM | SOCK_NONBLOCK | SOCK_CLOEXEC, 0) };
    if (!fd.isOpen()) {
        logError("cannot make a socket");
        return nullptr;
    }
    std::string prefix = addressPrefix(folder);
    std::random_device random;
    for (int attempt = 0; attempt < kBindAttempts; ++attempt) {
        std::uint64_t nonce = (static_cast<std::uint64_t>(random()) << 32) ^ random();
        std::string registration = std::to_string(::getpid()) + "-" + hex(nonce);
        sockaddr_un address;
        socklen_t length = addressOf(prefix, registration, address);
        if (::bind(fd.get(), reinterpret_cast<sockaddr*>(&address), length) != 0) {
            if (errno == EADDRINUSE)
                continue;
            logError("cannot bind a socket");
            break;
        }
        // Bound first, registered second: a registration never names an address no one holds.
        std::filesystem::path file = folder / registration;
        if (!UniqueFd(openInsideRoot(root(), file, O_WRONLY | O_CREAT | O_EXCL, 0644, &error)).isOpen()) {
            systemLog("DarwinNotify: cannot register " + error);
            break;
        }
        return std::unique_ptr<NotifyPort>(new NotifyPort(std::move(fd), std::move(file)));
    }
    return nullptr;
}

void NotifyPort::wakeAll(const std::filesystem::path& folder)
{
    std::error_code error;
    std::filesystem::directory_iterator entries(folder, error);
    if (error)
        return;
    std::string prefix = addressPrefix(folder);
    UniqueFd sender;
    for (; !error && entries != std::filesystem::directory_iterator(); entries.increment(error)) {
        std::string registration = entries->path().filename().string();
        if (!isRegistrationName(registration))
            continue;
        if (!sender.isOpen()) {
            sender.reset(::socket(AF_UNIX, SOCK_DGRAM | SOCK_CLOEXEC, 0));
            if (!sender.isOpen()) {
                logError("cannot make a socket to post with");
                return;
            }
        }
        sockaddr_un address;
        socklen_t length = addressOf(prefix, registration, address);
        const char wakeup = 1;
        if (::sendto(
                sender.get(), &wakeup, 1, MSG_DONTWAIT | MSG_NOSIGNAL, reinterpret_cast<sockaddr*>(&address), length)
                >= 0
            || errno == EAGAIN || errno == EWOULDBLOCK)
            continue;
        if (errno == ECONNREFUSED) {
            // No socket at that address: the process has exited without unregistering.
            std::filesystem::remove(entries->path(), error);
            error.clear();
        } else {
            logError("cannot wake " + registration);
        }
    }
}

NotifyPort::NotifyPort(UniqueFd fd, std::filesystem::path registration)
    : m_fd(std::move(fd))
    , m_registration(std::move(registration))
    , m_ownerPid(::getpid())
{
}

NotifyPort::~NotifyPort()
{
    if (::getpid() == m_ownerPid) {
        std::error_code ignored;
        std::filesystem::remove(m_registration, ignored);
    }
}

void NotifyPort::drain()
{
    char buffer[16];
    for (int i = 0; i < kMostWakeupsPerDrain; ++i) {
        if (::recv(m_fd.get(), buffer, sizeof buffer, MSG_DONTWAIT) < 0)
            break;
    }
}

} // namespace device
