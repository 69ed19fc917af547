#pragma once
// A device session: several host processes, each a real OS process on one device root, driven
// command by command (from a script or a person at the terminal). The session keeps the
// device's time: every process's manual clock starts at the session's time and moves only on
// `wait`, by the same amount for all. What a process asks of the device that reaches beyond
// it (a relaunch request) the session carries out: it restarts SpringBoard and, when asked,
// reopens the Settings app at a URL. The session keeps every effect each process records (its
// sounds, writes, relaunch requests...) as the process reports it, so that what a process
// asked for just before it was restarted, or crashed, is still there.
#include "sim/session/HostChild.h"
#include "sim/session/SessionScript.h"

#include <nlohmann/json_fwd.hpp>

#include <filesystem>
#include <iosfwd>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include <sys/types.h>

namespace sim {

struct SessionCommandForm;

// A command that could not be carried out (a target that names nothing, a process that is not
// running, an expectation that does not hold): the script stops with exit code 1.
struct CommandFailed : std::runtime_error {
    using std::runtime_error::runtime_error;
};

class Session {
public:
    static constexpr double kDefaultReplySeconds = 120;
    // The device's clock runs for a year at most.
    static constexpr double kMaxClockSeconds = 365 * 86400.0;

    // `executable` is this program (it runs the host processes); `out` hears what each command
    // did. A process that takes longer than `replySeconds` to answer a command hangs: it is
    // stopped and reported.
    Session(std::filesystem::path root, std::filesystem::path executable, std::ostream& out,
        double replySeconds = kDefaultReplySeconds);
    ~Session();

    Session(const Session&) = delete;
    Session& operator=(const Session&) = delete;

    // Runs one command. Throws CommandFailed when it fails; a process that dies is reported on
    // `out` and left out from then on.
    void run(const ScriptCommand& command);

    // The session's private folder (mode 0700), where its processes' logs and drawings go
    // under names of its own; removed when the session ends.
    const std::filesystem::path& workingFolder() const { return m_logFolder; }

    // The running processes' identifiers, in launch order.
    std::vector<std::string> running() const;

    // What `png` and `dump` give, handed back rather than written to a file: the process's
    // screen as PNG bytes and its report. The report's "effects" are those of every launch of
    // the process in this session, oldest first, each with its "launch" (1 for the first).
    // Throw CommandFailed as run() does.
    std::string screenPng(const std::string& bundleIdentifier);
    nlohmann::json report(const std::string& bundleIdentifier);
    // What `inspect` prints of a target, handed back: the view's entry (see ViewInspection).
    nlohmann::json inspect(const std::string& bundleIdentifier, const std::string& target);

    // Every effect of every process so far, in the order they were reported, each with its
    // "process" and "launch".
    const std::vector<nlohmann::json>& effects() const { return m_effects; }

    // The OS process id of a running process, which tells one launch of it from the next.
    pid_t processId(const std::string& bundleIdentifier) const;

private:
    HostChild& processFor(const std::string& bundleIdentifier) const;
    nlohmann::json ask(HostChild& process, const nlohmann::json& request);
    void launch(const std::string& bundleIdentifier, const std::string& url);
    void quit(const std::string& bundleIdentifier);
    void perform(const ScriptCommand& command);
    void askHost(const SessionCommandForm& form, const ScriptCommand& command);
    void handlePendingEvents();
    void waitFor(double seconds);
    void runCommandLineTool(const ScriptCommand& command);
    void expect(const ScriptCommand& command);
    void expectOfTarget(const ScriptCommand& command);
    void say(const std::string& line);
    std::filesystem::path workingFile(const char* kind, const char* extension);
    nlohmann::json withSessionEffects(const std::string& bundleIdentifier, nlohmann::json report) const;

    std::filesystem::path m_root;
    std::filesystem::path m_executable;
    std::ostream& m_out;
    std::filesystem::path m_logFolder;
    double m_replySeconds;
    unsigned m_workingFiles { 0 };
    double m_clock { 0 };
    std::vector<std::unique_ptr<HostChild>> m_processes;
    std::vector<nlohmann::json> m_pendingEvents;
    std::vector<nlohmann::json> m_effects;
    std::map<std::string, int> m_launches; // by bundle identifier
};

} // namespace sim
