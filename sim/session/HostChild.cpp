/*
 * Starts a host process on one end of a socket pair and talks to it in JSON lines over the other.
 * The process speaks first: launch takes its ready line before any request goes out, which keeps
 * each later reply matched to its request. The exit status in m_status is the shared state: once
 * reap has set it, the process is gone, and nothing signals or waits for its pid again. Failures
 * surface as HostGone carrying the tail of the log.
 */
#include "sim/session/HostChild.h"

#include "platform/foundation/SpawnProcess.h"
#include "platform/foundation/UniqueFd.h"

#include <nlohmann/json.hpp>

#include <cerrno>
#include <csignal>
#include <cstring>
#include <deque>
#include <fstream>
#include <thread>

#include <fcntl.h>
#include <sys/socket.h>
#include <sys/wait.h>
#include <unistd.h>

namespace sim {

namespace {

constexpr int kQuitGraceMilliseconds = 2000;

// The signal case is tested first, since WEXITSTATUS has a meaning only for a process that exited
// by itself.
std::string describeStatus(int status)
{
    if (WIFSIGNALED(status))
        return std::string("was killed by signal ") + std::to_string(WTERMSIG(status)) + " ("
            + strsignal(WTERMSIG(status)) + ")";
    return "exited with status " + std::to_string(WEXITSTATUS(status));
}

} // namespace

std::unique_ptr<HostChild> HostChild::launch(const std::filesystem::path& executable, const HostLaunch& launch,
    const std::filesystem::path& logFile, double replySeconds, EffectSink onEffect)
{
    int pair[2];
    // Close-on-exec keeps both ends out of other programs started from here; a stray copy of the
    // child's end would hold the connection open after its death.
    if (::socketpair(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0, pair) != 0)
        throw std::runtime_error(std::string("cannot make a control connection: ") + std::strerror(errno));
    device::UniqueFd ours(pair[0]);
    device::UniqueFd theirs(pair[1]);
    // Truncated at each launch, so a death report quotes this run only. A symbolic link at this
    // path is refused rather than followed.
    device::UniqueFd log(::open(logFile.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC | O_NOFOLLOW, 0600));
    if (!log.isOpen())
        throw std::runtime_error("cannot write " + logFile.string() + ": " + std::strerror(errno));
    // The options first, their values taken as they stand; after "--" the identifier, which
    // no option can then swallow.
    std::vector<std::string> arguments { executable.string(), "host", "--root", launch.root.string(), "--control-fd",
        "3", "--clock", std::to_string(launch.clockStart) };
    if (!launch.url.empty()) {
        arguments.emplace_back("--url");
        arguments.push_back(launch.url);
    }
    arguments.emplace_back("--");
    arguments.push_back(launch.bundleIdentifier);

    // The child: control on descriptor 3, its output to the log file, nothing on stdin.
    const device::UniqueFd nothing(::open("/dev/null", O_RDONLY | O_CLOEXEC));
    const pid_t pid = device::spawnProcess({ .arguments = arguments,
        .descriptors = { { 3, theirs.get() }, { STDERR_FILENO, log.get() }, { STDOUT_FILENO, log.get() },
            { STDIN_FILENO, nothing.get() } } });
    // Only the child holds its end now, so that its death ends what we read.
    theirs.reset();
    log.reset();
    // From here the HostChild owns the process and our end of the connection, so a throw below
    // ends both through its destructor.
    std::unique_ptr<HostChild> child(
        new HostChild(launch.bundleIdentifier, pid, ours.release(), logFile, replySeconds, std::move(onEffect)));
    // The null message sends nothing and just waits for the ready line.
    const nlohmann::json ready = child->request(nlohmann::json());
    if (!ready.value("ok", false)) {
        const std::string error = ready.value("error", std::string("did not start"));
        // deathReport waits for the process without a limit, so quit makes sure first that it
        // ends.
        child->quit();
        throw HostGone(launch.bundleIdentifier + " did not start: " + error + "\n" + child->deathReport());
    }
    return child;
}

HostChild::HostChild(std::string bundleIdentifier, pid_t pid, int fd, std::filesystem::path logFile,
    double replySeconds, EffectSink onEffect)
    : m_bundleIdentifier(std::move(bundleIdentifier))
    , m_pid(pid)
    , m_fd(fd)
    , m_channel(std::make_unique<LineChannel>(fd))
    , m_logFile(std::move(logFile))
    , m_replySeconds(replySeconds)
    , m_onEffect(std::move(onEffect))
{
}

// quit still talks over the connection, so the descriptor is closed after it.
HostChild::~HostChild()
{
    quit();
    ::close(m_fd);
}

nlohmann::json HostChild::request(const nlohmann::json& message)
{
    if (m_status)
        throw HostGone(m_bundleIdentifier + " is not running: it " + describeStatus(*m_status));
    // A null message sends nothing: the first line is the one the process writes when ready.
    if (!message.is_null() && !m_channel->send(message)) {
        reap(true);
        throw HostGone(deathReport());
    }
    std::optional<std::string> line;
    nlohmann::json reply;
    // Effect lines come as they happen, ahead of the reply.
    for (;;) {
        // The limit starts afresh with each line, so a process that keeps reporting effects is not
        // taken for a hanging one.
        line = m_channel->receive(m_replySeconds);
        if (!line)
            break;
        // Text that does not parse gives a discarded value instead of an exception; it is no
        // object, so it leaves the loop and becomes the "unreadable reply" below.
        reply = nlohmann::json::parse(*line, nullptr, false);
        if (!reply.is_object() || !reply.contains("effect"))
            break;
        if (m_onEffect)
            m_onEffect(reply["effect"]);
    }
    if (!line) {
        // The connection closes as the process dies, a moment before it can be reaped.
        for (int waited = 0; waited < kQuitGraceMilliseconds && !reap(false); waited += 10)
            std::this_thread::sleep_for(std::chrono::milliseconds(10));
        // No line came, either because the process died or because time ran out. One that is still
        // alive after the grace period counts as hanging.
        if (!reap(false)) {
            ::kill(m_pid, SIGKILL);
            reap(true);
            throw HostGone(m_bundleIdentifier + " hangs: it did not answer in " + std::to_string(int(m_replySeconds))
                + " s and was stopped\n" + deathReport());
        }
        throw HostGone(deathReport());
    }
    if (!reply.is_object())
        return { { "ok", false }, { "error", "an unreadable reply: " + *line } };
    return reply;
}

void HostChild::quit()
{
    // Makes a second call harmless, as when launch quits a failed process and the destructor then
    // does so again.
    if (m_status)
        return;
    // The answer itself does not matter, only whether the process ends. With up to 2 s here and 2
    // s of polling below, a stubborn process is killed after about 4 s.
    if (m_channel->send({ { "op", "quit" } }))
        m_channel->receive(kQuitGraceMilliseconds / 1000.0);
    for (int waited = 0; waited < kQuitGraceMilliseconds; waited += 10) {
        if (reap(false))
            return;
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
    ::kill(m_pid, SIGKILL);
    reap(true);
}

// Collects the exit status once and answers whether the process has ended; with `wait` it blocks
// until then.
bool HostChild::reap(bool wait)
{
    if (m_status)
        return true;
    int status = 0;
    pid_t done = 0;
    do {
        done = ::waitpid(m_pid, &status, wait ? 0 : WNOHANG);
    } while (done < 0 && errno == EINTR);
    // Zero means still running, and -1 that the wait failed. Either way m_status stays unset,
    // which is why deathReport has the plain word "ended" to fall back on.
    if (done != m_pid)
        return false;
    m_status = status;
    return true;
}

// Blocks until the process has ended, so it is meant for one that is dead or dying.
std::string HostChild::deathReport(size_t lines)
{
    reap(true);
    std::string report = m_bundleIdentifier + " " + (m_status ? describeStatus(*m_status) : "ended");
    std::ifstream log(m_logFile);
    // Holds no more than `lines` entries, however long the log is.
    std::deque<std::string> last;
    for (std::string line; std::getline(log, line);) {
        last.push_back(line);
        if (last.size() > lines)
            last.pop_front();
    }
    if (!last.empty()) {
        report += "; its last log lines:";
        for (const std::string& line : last)
            report += "\n  | " + line;
    }
    return report;
}

} // namespace sim
