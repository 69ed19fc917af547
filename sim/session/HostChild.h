#pragma once
// The session's side of one host process: a real OS process running this executable's host
// command on the session's device root, with a control connection to it and its stderr (the
// system log) kept in a file so that the last lines can be shown when it dies.
//
// A HostChild owns the process: going away, it asks it to quit and, after a grace period,
// kills it.
#include "sim/session/HostServer.h"
#include "sim/session/LineChannel.h"

#include <nlohmann/json_fwd.hpp>

#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <string>

#include <sys/types.h>

namespace sim {

// The process ended (it crashed, was killed or exited) while the session talked to it.
struct HostGone : std::runtime_error {
    using std::runtime_error::runtime_error;
};

// Hears each effect the process records, as the process reports it.
using EffectSink = std::function<void(const nlohmann::json& effect)>;

class HostChild {
public:
    // Starts `executable host ...` for `launch` (its control descriptor is made here) and waits
    // for it to be ready; `onEffect` hears its effects from then on, the ones of its start
    // first. A request not answered in `replySeconds` means the process hangs: it is killed.
    // Throws HostGone, with its last log lines, when it does not start.
    static std::unique_ptr<HostChild> launch(const std::filesystem::path& executable, const HostLaunch& launch,
        const std::filesystem::path& logFile, double replySeconds, EffectSink onEffect);
    ~HostChild();

    HostChild(const HostChild&) = delete;
    HostChild& operator=(const HostChild&) = delete;

    // Sends one request and answers the reply; the effects reported meanwhile go to the sink
    // first, those before a death too. Throws HostGone when the process dies first.
    nlohmann::json request(const nlohmann::json& message);

    // Asks the process to end and waits for it (killing it if it does not).
    void quit();

    const std::string& bundleIdentifier() const { return m_bundleIdentifier; }
    pid_t pid() const { return m_pid; }

    // How the process ended, with its last log lines, once it has.
    std::string deathReport(size_t lines = 8);

private:
    HostChild(std::string bundleIdentifier, pid_t pid, int fd, std::filesystem::path logFile, double replySeconds,
        EffectSink onEffect);
    bool reap(bool wait);

    std::string m_bundleIdentifier;
    pid_t m_pid { -1 };
    int m_fd { -1 };
    std::unique_ptr<LineChannel> m_channel;
    std::filesystem::path m_logFile;
    double m_replySeconds;
    EffectSink m_onEffect;
    std::optional<int> m_status;
};

} // namespace sim
