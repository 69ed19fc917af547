#pragma once
// The device behind `lumiqa-sim serve`: a session of SpringBoard and the Settings app on one
// device root, and what the page shows of it. Every event from the page becomes session
// commands (checked as a script's are) and, once carried out, lines of the script so far; after
// each event every screen is laid out and drawn again, and the frames that changed get a new
// version. One event at a time, and the HTTP server's threads may call in at once: events (and
// reports, which ask a process) take turns at the device, waiting a bounded time for it, while
// the state, the frames and the script are read from the view published after each event, so
// that they are answered at once even while a process is slow.
#include "sim/serve/PageEvent.h"
#include "sim/session/Session.h"

#include <nlohmann/json.hpp>

#include <deque>
#include <filesystem>
#include <map>
#include <memory>
#include <mutex>
#include <sstream>
#include <stdexcept>
#include <string>
#include <vector>

namespace sim {

class DeviceServer {
public:
    // Launches SpringBoard and the Settings app on `root`; `executable` runs the processes, and
    // one that takes longer than `hostTimeout` seconds over a command is stopped as hung.
    DeviceServer(std::filesystem::path root, std::filesystem::path executable, double hostTimeout);

    // {"processes": [{"id", "version", "width", "height"}], "settings": {KEY: VALUE},
    //  "effects": [{"process", "kind", ...}], "said": [LINE], "script": LINES}
    nlohmann::json state();

    // The last drawn frame of a running process (PNG bytes) and its version.
    std::string frame(const std::string& bundleIdentifier);

    // The report of a running process, as `dump` writes it: where its views are.
    nlohmann::json report(const std::string& bundleIdentifier);

    // What the page's inspector shows of a view of a running process: its entry as `inspect`
    // gives it. Throws BadRequest (404 when the target names nothing).
    nlohmann::json inspect(const std::string& bundleIdentifier, const std::string& target);

    // Carries out one event, the body of a POST (see PageEvent). Answers the new state; throws
    // BadRequest.
    nlohmann::json event(const std::string& body);

    // Every command carried out since the device was last fresh, as a session script.
    std::string script();

private:
    struct Screen {
        std::string png;
        pid_t pid { -1 }; // the launch of the process it was drawn from
        unsigned version { 0 };
        double width { 0 }; // in points
        double height { 0 };
    };

    // What the page reads, as it stood after the last event.
    struct View {
        nlohmann::json state;
        std::map<std::string, std::string> frames; // PNG bytes by process
        std::string script;
    };
    // How long an event waits for the one before it.
    static constexpr double kBusySeconds = 30;

    std::unique_lock<std::timed_mutex> lockDevice();
    void publish();
    static std::string script(const std::vector<std::string>& lines);
    void start();
    void run(std::vector<std::string> words);
    void resetDevice();
    void refresh();
    nlohmann::json currentState() const;

    std::timed_mutex m_deviceMutex; // every member below but the view
    std::mutex m_viewMutex;
    View m_view;
    std::filesystem::path m_root;
    std::filesystem::path m_executable;
    double m_hostTimeout;
    std::ostringstream m_said; // what the session says, until the next refresh
    std::deque<std::string> m_saidLines;
    std::unique_ptr<Session> m_session;
    std::vector<std::string> m_script;
    std::map<std::string, Screen> m_screens;
    unsigned m_drawn { 0 }; // frames drawn that differed from the one before, a version for each
};

} // namespace sim
