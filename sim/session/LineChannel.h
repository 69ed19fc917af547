#pragma once
// One end of a session's control connection: JSON objects written and read one a line over a
// descriptor the channel does not own.
#include <nlohmann/json_fwd.hpp>

#include <optional>
#include <string>

namespace sim {

class LineChannel {
public:
    explicit LineChannel(int fd)
        : m_fd(fd)
    {
    }

    // Writes `message` and a newline; false when the peer has gone.
    bool send(const nlohmann::json& message);

    // The next line, without its newline; none once the peer has closed its end, or when
    // `timeoutSeconds` (when positive) pass with no whole line.
    std::optional<std::string> receive(double timeoutSeconds = 0);

private:
    int m_fd;
    std::string m_buffer;
};

} // namespace sim
