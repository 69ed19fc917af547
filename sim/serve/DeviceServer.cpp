#include "sim/serve/DeviceServer.h"

#include "sim/dump/EffectsDump.h"
#include "sim/root/DeviceRootStaging.h"
#include "sim/session/ScriptQuoting.h"

#include "hosts/HostApps.h"

#include "platform/foundation/PropertyList.h"

#include <nlohmann/json.hpp>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdlib>
#include <cstring>
#include <tuple>
#include <utility>

#include <unistd.h>

namespace fs = std::filesystem;

namespace sim {

namespace {

// The tweak's settings, shown as the page's table.
constexpr char kDomain[] = "com.dravik.lumiqa";
// The session's output lines the page keeps.
constexpr size_t kSaidLines = 40;

// A property-list value as the table shows it: booleans, numbers and text as themselves,
// anything else by its kind.
nlohmann::json tableValue(plist_t node)
{
    switch (plist_get_node_type(node)) {
    case PLIST_BOOLEAN:
    case PLIST_UINT:
    case PLIST_REAL:
    case PLIST_STRING: return propertyListJson(node);
    case PLIST_DICT: return "(dictionary)";
    case PLIST_ARRAY: return "(array)";
    default: return "(data)";
    }
}

nlohmann::json domainSettings(const fs::path& root)
{
    nlohmann::json settings = nlohmann::json::object();
    const device::PlistPtr content
        = device::readPropertyListFile(root / "var/mobile/Library/Preferences" / (std::string(kDomain) + ".plist"));
    if (!content || plist_get_node_type(content.get()) != PLIST_DICT)
        return settings;
    device::forEachPlistEntry(
        content.get(), [&settings](const char* key, plist_t value) { settings[key] = tableValue(value); });
    return settings;
}

// The screen's size in points, as the process reports it.
std::pair<double, double> screenPoints(const nlohmann::json& report)
{
    const nlohmann::json size = report.at("process").at("screen").at("size");
    return { size.at(0).get<double>(), size.at(1).get<double>() };
}

// Only a root that `root init` made is replaced: never the build's own, nor a folder that
// is not a device root at all.
// Stages a fresh root beside `root` and swaps it in, so that a failure at any step leaves the
// old root whole.
void checkResettable(const fs::path& root)
{
    std::error_code unknown;
    if (fs::equivalent(root, defaultDeviceRoot(), unknown))
        throw BadRequest(409, "this is the root the build staged, which is not reset; serve one made by root init");
    if (!fs::is_directory(root / "Library/MobileSubstrate/DynamicLibraries"))
        throw BadRequest(409, root.string() + " does not look like a device root, so it is not reset");
}

void restage(const fs::path& root)
{
    const auto sibling = [&](const char* what) {
        std::string pattern = (root.parent_path() / (root.filename().string() + what + "-XXXXXX")).string();
        if (!::mkdtemp(pattern.data()))
            throw std::runtime_error("cannot make a folder beside " + root.string() + ": " + std::strerror(errno));
        return fs::path(pattern);
    };
    const fs::path fresh = sibling(".fresh");
    try {
        stageDeviceRoot(fresh);
    } catch (...) {
        std::error_code ignored;
        fs::remove_all(fresh, ignored);
        throw;
    }
    const fs::path old = sibling(".old");
    fs::rename(root, old); // over the empty folder
    try {
        fs::rename(fresh, root);
    } catch (...) {
        fs::rename(old, root);
        throw;
    }
    fs::remove_all(old);
}

} // namespace

DeviceServer::DeviceServer(fs::path root, fs::path executable, double hostTimeout)
    : m_root(std::move(root))
    , m_executable(std::move(executable))
    , m_hostTimeout(hostTimeout)
{
    start();
    publish();
}

void DeviceServer::start()
{
    m_session = std::make_unique<Session>(m_root, m_executable, m_said, m_hostTimeout);
    run({ "launch", std::string(hostAppWithRole(HostRole::HomeScreen).bundleIdentifier) });
    run({ "launch", std::string(hostAppWithRole(HostRole::Settings).bundleIdentifier) });
    refresh();
}

void DeviceServer::run(std::vector<std::string> words)
{
    const ScriptCommand command { static_cast<int>(m_script.size()) + 1, std::move(words) };
    checkScriptCommand(command);
    m_session->run(command);
    m_script.push_back(scriptLine(command.words));
}

std::unique_lock<std::timed_mutex> DeviceServer::lockDevice()
{
    std::unique_lock lock(m_deviceMutex, std::defer_lock);
    if (!lock.try_lock_for(std::chrono::duration<double>(kBusySeconds)))
        throw BadRequest(503, "the device is busy with another event; try again");
    return lock;
}

void DeviceServer::publish()
{
    View view { currentState(), {}, script(m_script) };
    for (const auto& [process, screen] : m_screens)
        view.frames[process] = screen.png;
    const std::lock_guard lock(m_viewMutex);
    m_view = std::move(view);
}

nlohmann::json DeviceServer::event(const std::string& body)
{
    const auto lock = lockDevice();
    // Whatever the event changed is shown, even when it then failed.
    struct Publishing {
        DeviceServer& server;
        ~Publishing()
        {
            try {
                server.publish();
            } catch (const std::exception&) {
                // The page keeps showing the last view.
            }
        }
    } publishing { *this };
    // The processes running now: one may have crashed since the last refresh.
    std::map<std::string, ScreenSize> screens;
    for (const std::string& process : m_session->running()) {
        if (const auto screen = m_screens.find(process); screen != m_screens.end())
            screens[process] = { screen->second.width, screen->second.height };
    }
    const PageEvent event = readPageEvent(body, screens);
    if (event.reset) {
        resetDevice();
        return currentState();
    }
    if (!event.help.empty()) {
        nlohmann::json state = currentState();
        state["help"] = event.help;
        return state;
    }
    const auto& commands = event.commands;
    const size_t carriedOut = m_script.size();
    try {
        for (const auto& words : commands)
            run(words);
    } catch (const CommandFailed& failure) {
        // Refused by the device (nothing took the tap...): left out of the script. Only when an
        // earlier command of the event was carried out has anything changed to show.
        if (m_script.size() != carriedOut)
            refresh();
        throw BadRequest(422, failure.what());
    }
    refresh();
    return currentState();
}

void DeviceServer::resetDevice()
{
    checkResettable(m_root);
    // The processes quit before their root goes; should staging fail, they come back on the old
    // root and the script goes on, saying so.
    for (const std::string& process : m_session->running())
        run({ "quit", process });
    m_session.reset();
    try {
        restage(m_root);
    } catch (const std::exception& error) {
        start();
        throw std::runtime_error(std::string("the device was not reset: ") + error.what());
    }
    m_script.clear();
    m_screens.clear();
    start();
}

void DeviceServer::refresh()
{
    // Each screen as the device shows it at its next frame: laid out, then drawn. The layout
    // passes go into the script too, so that a replay draws the same. A process draws a screen
    // that did not change in about a frame's time (its encoder keeps the compressed rows that
    // stayed the same), so every screen is drawn and only one that came out different gets a
    // new version. Its size is read from its report once a launch.
    const std::vector<std::string> running = m_session->running();
    std::erase_if(m_screens,
        [&](const auto& screen) { return std::find(running.begin(), running.end(), screen.first) == running.end(); });
    for (const std::string& process : running) {
        try {
            run({ "layout", process });
            Screen& screen = m_screens[process];
            if (const pid_t pid = m_session->processId(process); pid != screen.pid) {
                // Every process fills the screen, whatever its windows' sizes (Spotlight's
                // first is the keyboard's).
                std::tie(screen.width, screen.height) = screenPoints(m_session->report(process));
                screen.pid = pid;
            }
            std::string png = m_session->screenPng(process);
            if (png != screen.png) {
                screen.png = std::move(png);
                screen.version = ++m_drawn;
            }
        } catch (const CommandFailed& failure) {
            m_said << "! " << process << ": " << failure.what() << "\n"; // it stopped meanwhile
        }
    }
    std::istringstream lines(m_said.str());
    m_said.str("");
    for (std::string line; std::getline(lines, line);)
        m_saidLines.push_back(line);
    while (m_saidLines.size() > kSaidLines)
        m_saidLines.pop_front();
}

nlohmann::json DeviceServer::currentState() const
{
    nlohmann::json processes = nlohmann::json::array();
    for (const std::string& process : m_session->running()) {
        const auto screen = m_screens.find(process);
        if (screen == m_screens.end())
            continue;
        processes.push_back({ { "id", process }, { "version", screen->second.version },
            { "width", screen->second.width }, { "height", screen->second.height } });
    }
    return { { "processes", processes }, { "settings", domainSettings(m_root) }, { "effects", m_session->effects() },
        { "said", m_saidLines }, { "script", m_script.size() } };
}

nlohmann::json DeviceServer::state()
{
    const std::lock_guard lock(m_viewMutex);
    return m_view.state;
}

std::string DeviceServer::frame(const std::string& bundleIdentifier)
{
    const std::lock_guard lock(m_viewMutex);
    const auto found = m_view.frames.find(bundleIdentifier);
    if (found == m_view.frames.end())
        throw BadRequest(404, "\"" + excerpt(bundleIdentifier) + "\" is not running");
    return found->second;
}

nlohmann::json DeviceServer::report(const std::string& bundleIdentifier)
{
    const auto lock = lockDevice();
    if (!m_screens.contains(bundleIdentifier))
        throw BadRequest(404, "\"" + excerpt(bundleIdentifier) + "\" is not running");
    return m_session->report(bundleIdentifier);
}

nlohmann::json DeviceServer::inspect(const std::string& bundleIdentifier, const std::string& target)
{
    const auto lock = lockDevice();
    if (!m_screens.contains(bundleIdentifier))
        throw BadRequest(404, "\"" + excerpt(bundleIdentifier) + "\" is not running");
    try {
        return m_session->inspect(bundleIdentifier, target);
    } catch (const CommandFailed& failure) {
        throw BadRequest(404, failure.what());
    }
}

std::string DeviceServer::script()
{
    const std::lock_guard lock(m_viewMutex);
    return m_view.script;
}

std::string DeviceServer::script(const std::vector<std::string>& lines)
{
    std::string text = "# lumiqa-sim session --root DIR --script FILE, on a fresh root (lumiqa-sim root init DIR)\n";
    for (const std::string& line : lines)
        text += line + "\n";
    return text;
}

} // namespace sim
