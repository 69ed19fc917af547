#include "sim/session/Session.h"

#include "sim/session/ClosestTexts.h"
#include "sim/session/InstalledApps.h"
#include "sim/session/SessionCommands.h"
#include "sim/session/ViewInspection.h"

#include "hosts/HostApps.h"

#include "platform/foundation/SpawnProcess.h"
#include "platform/foundation/UniqueFd.h"

#include <nlohmann/json.hpp>

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <iostream>
#include <iterator>
#include <ostream>
#include <utility>

#include <fcntl.h>
#include <sys/wait.h>
#include <unistd.h>

namespace sim {

namespace {

// A value as the script writes it: JSON when it reads as JSON (true, 3, "text", [1]),
// otherwise the text itself.
nlohmann::json scriptValue(const std::string& text)
{
    // With exceptions off, text that is not JSON gives a discarded value. The script's own quotes
    // are gone by now, so 3 and "3" both mean the number; the string needs "\"3\"", which arrives
    // here with its inner quotes.
    nlohmann::json value = nlohmann::json::parse(text, nullptr, false);
    return value.is_discarded() ? nlohmann::json(text) : value;
}

std::string fileName(const std::string& path) { return path == "-" ? "the output" : path; }

// The request a form sends: its op, and each word that has a field, as its kind is sent.
nlohmann::json hostRequest(const SessionCommandForm& form, const ScriptCommand& command)
{
    nlohmann::json request { { "op", form.hostOp } };
    for (size_t index = 1; index < command.words.size(); ++index) {
        const CommandWord& word = wordOf(form, index - 1);
        if (!word.field)
            continue;
        const std::string& text = command.words[index];
        if (word.kind == WordKind::Points)
            request[word.field] = *scriptNumber(text);
        else if (word.kind == WordKind::File)
            request[word.field] = std::filesystem::absolute(text).string();
        else
            request[word.field] = text;
    }
    return request;
}

} // namespace

Session::Session(std::filesystem::path root, std::filesystem::path executable, std::ostream& out, double replySeconds)
    : m_root(std::move(root))
    , m_executable(std::move(executable))
    , m_out(out)
    , m_replySeconds(replySeconds)
{
    std::string folder = (std::filesystem::temp_directory_path() / "lumiqa-session-XXXXXX").string();
    if (!::mkdtemp(folder.data()))
        throw std::runtime_error(std::string("cannot make a folder for the processes' logs: ") + std::strerror(errno));
    m_logFolder = folder;
}

Session::~Session()
{
    // The processes end before their logs go.
    m_processes.clear();
    // The error_code form reports failure without throwing, which a destructor must not do.
    std::error_code ignored;
    std::filesystem::remove_all(m_logFolder, ignored);
}

std::filesystem::path Session::workingFile(const char* kind, const char* extension)
{
    return m_logFolder / (kind + std::string("-") + std::to_string(++m_workingFiles) + extension);
}

std::vector<std::string> Session::running() const
{
    // The names are copied, so a caller can go through them while processes are added to or
    // removed from m_processes.
    std::vector<std::string> identifiers;
    for (const auto& process : m_processes)
        identifiers.push_back(process->bundleIdentifier());
    return identifiers;
}

pid_t Session::processId(const std::string& bundleIdentifier) const { return processFor(bundleIdentifier).pid(); }

std::string Session::screenPng(const std::string& bundleIdentifier)
{
    // The process draws into a file of the session's own folder, read back and removed.
    const auto file = workingFile("screen", ".png");
    const nlohmann::json reply = ask(processFor(bundleIdentifier), { { "op", "png" }, { "file", file.string() } });
    handlePendingEvents();
    if (reply.value("stopped", false))
        throw CommandFailed(bundleIdentifier + " stopped before drawing its screen");
    std::ifstream drawn(file, std::ios::binary);
    std::string bytes((std::istreambuf_iterator<char>(drawn)), std::istreambuf_iterator<char>());
    std::error_code ignored;
    std::filesystem::remove(file, ignored);
    if (bytes.empty())
        throw CommandFailed("cannot read the screen of " + bundleIdentifier);
    return bytes;
}

nlohmann::json Session::report(const std::string& bundleIdentifier)
{
    nlohmann::json reply = ask(processFor(bundleIdentifier), { { "op", "report" } });
    handlePendingEvents();
    if (reply.value("stopped", false))
        throw CommandFailed(bundleIdentifier + " stopped before its report");
    return withSessionEffects(bundleIdentifier, std::move(reply["report"]));
}

nlohmann::json Session::inspect(const std::string& bundleIdentifier, const std::string& target)
{
    nlohmann::json reply = ask(processFor(bundleIdentifier), { { "op", "inspect" }, { "target", target } });
    handlePendingEvents();
    if (reply.value("stopped", false))
        throw CommandFailed(bundleIdentifier + " stopped before it was inspected");
    return std::move(reply["entry"]);
}

nlohmann::json Session::withSessionEffects(const std::string& bundleIdentifier, nlohmann::json report) const
{
    nlohmann::json effects = nlohmann::json::array();
    for (const nlohmann::json& effect : m_effects) {
        if (effect.at("process") == bundleIdentifier) {
            nlohmann::json own = effect;
            own.erase("process");
            effects.push_back(std::move(own));
        }
    }
    report["process"]["effects"] = std::move(effects);
    return report;
}

void Session::say(const std::string& line) { m_out << line << std::endl; }

// The reference points into m_processes and dangles once that process is erased, by quit() or by
// ask() finding it gone.
HostChild& Session::processFor(const std::string& identifier) const
{
    for (const auto& process : m_processes) {
        if (process->bundleIdentifier() == identifier)
            return *process;
    }
    throw CommandFailed(identifier + " is not running (launch it first)");
}

// Ends in one of three ways: the reply, a made-up reply with "stopped" when the process has gone,
// or CommandFailed when the process refused the request. After a "stopped" reply, `process` has
// been destroyed and the caller must not touch it.
nlohmann::json Session::ask(HostChild& process, const nlohmann::json& request)
{
    nlohmann::json reply;
    try {
        reply = process.request(request);
    } catch (const HostGone& gone) {
        // The session goes on with the others; a later command to this one fails.
        say("! " + std::string(gone.what()));
        std::erase_if(m_processes, [&](const auto& running) { return running.get() == &process; });
        return { { "ok", true }, { "said", "the process stopped" }, { "stopped", true } };
    }
    // Carried out once the command is done with this process (a relaunch may end it).
    if (reply.contains("events")) {
        // Queued before "ok" is looked at, so the events of a refused request are kept too; run()
        // handles them before it passes the failure on.
        for (const nlohmann::json& event : reply["events"])
            m_pendingEvents.push_back(event);
    }
    // A reply without "ok" counts as a failure.
    if (!reply.value("ok", false))
        throw CommandFailed(reply.value("error", std::string("failed")));
    return reply;
}

void Session::launch(const std::string& bundleIdentifier, const std::string& url)
{
    const auto running = this->running();
    if (std::find(running.begin(), running.end(), bundleIdentifier) != running.end())
        throw CommandFailed(bundleIdentifier + " is running already");
    // A process for an identifier no app has would start and show nothing.
    const std::vector<std::string> apps = installedApps(m_root);
    if (std::find(apps.begin(), apps.end(), bundleIdentifier) == apps.end()) {
        const std::vector<std::string> near = closestTexts(bundleIdentifier, apps);
        throw CommandFailed("no app on the device has the bundle identifier \"" + bundleIdentifier + "\""
            + (near.empty() ? "; the apps are " + quotedList(apps) : "; did you mean " + quotedList(near) + "?"));
    }
    const int launchNumber = ++m_launches[bundleIdentifier];
    const auto onEffect = [this, bundleIdentifier, launchNumber](const nlohmann::json& effect) {
        nlohmann::json entry { { "process", bundleIdentifier }, { "launch", launchNumber } };
        entry.update(effect);
        m_effects.push_back(std::move(entry));
    };
    try {
        m_processes.push_back(HostChild::launch(m_executable, { m_root, bundleIdentifier, url, m_clock, -1 },
            workingFile("process", ".log"), m_replySeconds, onEffect));
    } catch (const HostGone& gone) {
        say("! " + std::string(gone.what()));
        throw CommandFailed(bundleIdentifier + " did not start");
    }
    say("launched " + bundleIdentifier + (url.empty() ? "" : " at " + url));
}

void Session::quit(const std::string& bundleIdentifier)
{
    for (auto it = m_processes.begin(); it != m_processes.end(); ++it) {
        if ((*it)->bundleIdentifier() == bundleIdentifier) {
            (*it)->quit();
            m_processes.erase(it);
            say("quit " + bundleIdentifier);
            return;
        }
    }
    throw CommandFailed(bundleIdentifier + " is not running");
}

void Session::handlePendingEvents()
{
    const std::vector<nlohmann::json> events = std::exchange(m_pendingEvents, {});
    for (const nlohmann::json& event : events) {
        if (event.value("event", std::string()) != "relaunch")
            continue;
        // The device restarts SpringBoard; the Settings app reopens at the URL when asked.
        say("relaunch requested (" + event.value("reason", std::string("no reason")) + ")");
        const auto running = this->running();
        const std::string homeScreen(hostAppWithRole(HostRole::HomeScreen).bundleIdentifier);
        if (std::find(running.begin(), running.end(), homeScreen) != running.end())
            quit(homeScreen);
        launch(homeScreen, "");
        const std::string url = event.value("url", std::string());
        if (!url.empty()) {
            const std::string settings(hostAppWithRole(HostRole::Settings).bundleIdentifier);
            if (std::find(running.begin(), running.end(), settings) != running.end())
                quit(settings);
            launch(settings, url);
        }
    }
}

void Session::waitFor(double seconds)
{
    // Every clock moves by the same amount; then each process settles once more, so that what
    // one posted while its clock ran reaches the others.
    if (m_clock + seconds > kMaxClockSeconds)
        throw CommandFailed("the device's clock stops at " + std::to_string(int(kMaxClockSeconds)) + " s; it reads "
            + std::to_string(m_clock) + " s");
    m_clock += seconds;
    for (const std::string& identifier : running()) {
        if (auto it = std::find_if(m_processes.begin(), m_processes.end(),
                [&](const auto& process) { return process->bundleIdentifier() == identifier; });
            it != m_processes.end()) {
            ask(**it, { { "op", "wait" }, { "seconds", seconds } });
        }
    }
    for (const std::string& identifier : running()) {
        if (auto it = std::find_if(m_processes.begin(), m_processes.end(),
                [&](const auto& process) { return process->bundleIdentifier() == identifier; });
            it != m_processes.end()) {
            ask(**it, { { "op", "settle" } });
        }
    }
    say("waited " + std::to_string(seconds) + " s");
}

// `defaults ...` and `notify post NAME` are the command-line tool's own commands, run on the
// session's device root as a separate process, as a person would run them beside the device.
void Session::runCommandLineTool(const ScriptCommand& command)
{
    // After "--" no word is read as an option, whatever it says.
    std::vector<std::string> arguments { m_executable.string(), "--root", m_root.string(), "--" };
    arguments.insert(arguments.end(), command.words.begin(), command.words.end());

    int output[2];
    if (::pipe2(output, O_CLOEXEC) != 0)
        throw CommandFailed(std::string("cannot run ") + command.verb() + ": " + std::strerror(errno));
    const device::UniqueFd reading(output[0]);
    device::UniqueFd writing(output[1]);
    pid_t pid = -1;
    try {
        pid = device::spawnProcess({ .arguments = arguments,
            .descriptors = { { STDOUT_FILENO, writing.get() }, { STDERR_FILENO, writing.get() } } });
    } catch (const device::SpawnFailed& failure) {
        throw CommandFailed(command.verb() + ": " + failure.what());
    }
    // The child holds the only writing end now, so its exit ends the reading.
    writing.reset();
    std::string printed;
    char chunk[4096];
    for (ssize_t got; (got = ::read(reading.get(), chunk, sizeof chunk)) != 0;) {
        if (got < 0 && errno == EINTR)
            continue;
        if (got < 0)
            break;
        printed.append(chunk, static_cast<size_t>(got));
    }
    int status = 0;
    while (::waitpid(pid, &status, 0) < 0 && errno == EINTR) { }
    while (!printed.empty() && printed.back() == '\n')
        printed.pop_back();
    // Reading what is not there ("Domain ... does not exist", exit 1) changes nothing on the
    // device: the script hears it and goes on. Any other failure stops it.
    const bool readFoundNothing = WIFEXITED(status) && WEXITSTATUS(status) == 1 && command.words.size() > 1
        && command.words[0] == "defaults" && command.words[1] == "read";
    if ((!WIFEXITED(status) || WEXITSTATUS(status) != 0) && !readFoundNothing)
        throw CommandFailed(command.verb() + " failed: " + printed);
    say(printed.empty() ? command.verb() + " done" : printed);
}

void Session::expect(const ScriptCommand& command)
{
    const nlohmann::json report = this->report(command.words[1]);
    const std::string& pointer = command.words[2];
    const nlohmann::json wanted = scriptValue(command.words[3]);
    nlohmann::json::json_pointer path;
    try {
        path = nlohmann::json::json_pointer(pointer);
    } catch (const nlohmann::json::exception&) {
        throw CommandFailed("\"" + pointer + "\" is not a JSON pointer");
    }
    if (!report.contains(path))
        throw CommandFailed("expected " + pointer + " to be " + wanted.dump() + ", but the report has nothing there");
    if (report.at(path) != wanted)
        throw CommandFailed("expected " + pointer + " to be " + wanted.dump() + ", not " + report.at(path).dump());
    say("as expected: " + pointer + " is " + wanted.dump());
}

// expect ID TARGET PROPERTY VALUE: the value is read inside the process, from the dump of
// what TARGET names (or of the one view of its row that has it).
void Session::expectOfTarget(const ScriptCommand& command)
{
    const std::string& target = command.words[2];
    const std::string& property = command.words[3];
    const nlohmann::json wanted = scriptValue(command.words[4]);
    const nlohmann::json reply
        = ask(processFor(command.words[1]), { { "op", "property" }, { "target", target }, { "property", property } });
    if (reply.value("stopped", false))
        throw CommandFailed(command.words[1] + " stopped before " + target + " was read");
    const std::string read = property + " of \"" + target + "\" (" + reply.value("from", std::string()) + ")";
    if (reply.at("value") != wanted)
        throw CommandFailed("expected " + read + " to be " + wanted.dump() + ", not " + reply.at("value").dump());
    say("as expected: " + read + " is " + wanted.dump());
}

void Session::run(const ScriptCommand& command)
{
    try {
        perform(command);
    } catch (...) {
        // A failed command may already have queued events, so they are handled before the
        // exception goes on.
        handlePendingEvents();
        throw;
    }
    handlePendingEvents();
}

void Session::perform(const ScriptCommand& command)
{
    const auto& words = command.words;
    const SessionCommandForm* form = formFor(command.verb(), words.size() - 1);
    if (!form)
        throw CommandFailed("not a command: " + command.verb());
    switch (form->step) {
    case SessionStep::Launch: return launch(words[1], words.size() > 2 ? words[2] : "");
    case SessionStep::Quit: return quit(words[1]);
    case SessionStep::CommandLineTool: return runCommandLineTool(command);
    case SessionStep::Wait: return waitFor(*scriptNumber(words[1]));
    case SessionStep::ExpectOfReport: return expect(command);
    case SessionStep::ExpectOfTarget: return expectOfTarget(command);
    case SessionStep::AskHost: return askHost(*form, command);
    }
}

void Session::askHost(const SessionCommandForm& form, const ScriptCommand& command)
{
    const std::string& verb = command.verb();
    const auto& words = command.words;
    HostChild& process = processFor(words[1]);
    const std::string identifier = process.bundleIdentifier(); // the process may stop meanwhile
    const nlohmann::json reply = ask(process, hostRequest(form, command));
    if (reply.value("stopped", false)) {
        say(verb + " " + identifier + ": the process stopped");
        return;
    }
    switch (form.reply) {
    case HostReply::Report: {
        const std::string text = withSessionEffects(identifier, reply["report"]).dump(2) + "\n";
        if (words[2] == "-") {
            m_out << text << std::flush;
        } else {
            std::ofstream file(words[2], std::ios::trunc);
            if (!(file << text))
                throw CommandFailed("cannot write " + words[2]);
        }
        say("dumped " + identifier + " to " + fileName(words[2]));
        return;
    }
    case HostReply::Entry: {
        const nlohmann::json& entry = reply.at("entry");
        const bool terminal = &m_out == &std::cout && isatty(STDOUT_FILENO);
        m_out << (terminal ? inspectionTable(entry) : entry.dump(2) + "\n") << std::flush;
        return;
    }
    case HostReply::Said: say(verb + " " + identifier + ": " + reply.value("said", std::string("done"))); return;
    }
}

} // namespace sim
