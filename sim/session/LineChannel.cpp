#include "sim/session/LineChannel.h"

#include <nlohmann/json.hpp>

#include <cerrno>
#include <chrono>

#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

namespace sim {

bool LineChannel::send(const nlohmann::json& message)
{
    // dump() without an indent escapes line breaks inside strings, so the added newline is the
    // only one in the message.
    const std::string line = message.dump() + "\n";
    size_t written = 0;
    while (written < line.size()) {
        // MSG_NOSIGNAL: a peer that died must not kill this process with SIGPIPE.
        const ssize_t done = ::send(m_fd, line.data() + written, line.size() - written, MSG_NOSIGNAL);
        if (done < 0 && errno == EINTR)
            continue;
        if (done <= 0)
            return false;
        written += static_cast<size_t>(done);
    }
    return true;
}

std::optional<std::string> LineChannel::receive(double timeoutSeconds)
{
    using Clock = std::chrono::steady_clock;
    const auto deadline = Clock::now() + std::chrono::duration<double>(timeoutSeconds);
    while (true) {
        // Looked for before the deadline, so a line already buffered is returned even when the
        // time is up.
        if (const auto newline = m_buffer.find('\n'); newline != std::string::npos) {
            std::string line = m_buffer.substr(0, newline);
            m_buffer.erase(0, newline + 1);
            return line;
        }
        if (timeoutSeconds > 0) {
            // Whole milliseconds: 0.4 ms left becomes 0 and ends the wait. Without a positive
            // timeout, read() itself blocks.
            const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(deadline - Clock::now()).count();
            if (left <= 0)
                return std::nullopt;
            pollfd waiting { m_fd, POLLIN, 0 };
            const int ready = ::poll(&waiting, 1, static_cast<int>(left));
            if (ready < 0 && errno == EINTR)
                continue;
            if (ready <= 0)
                return std::nullopt;
        }
        char chunk[4096];
        const ssize_t got = ::read(m_fd, chunk, sizeof chunk);
        if (got < 0 && errno == EINTR)
            continue;
        if (got <= 0)
            return std::nullopt;
        m_buffer.append(chunk, static_cast<size_t>(got));
    }
}

} // namespace sim
