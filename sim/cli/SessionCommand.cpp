// lumiqa-sim session: a device of several host processes driven by a script or by hand; and
// lumiqa-sim host, the command each of those processes runs (not for people).
#include "sim/cli/CommandLine.h"
#include "sim/session/BundleIdentifier.h"
#include "sim/session/HostServer.h"
#include "sim/session/Session.h"
#include "sim/session/SessionCommands.h"

#include <cerrno>
#include <charconv>
#include <cmath>
#include <csignal>
#include <cstring>
#include <iostream>
#include <sstream>
#include <thread>

#include <fcntl.h>
#include <pthread.h>
#include <sys/stat.h>
#include <unistd.h>

namespace sim {

namespace {

// On Linux this link names the running program, so the session is given the path of this same
// executable.
std::filesystem::path thisExecutable() { return std::filesystem::read_symlink("/proc/self/exe"); }

// A script is text a person wrote: a megabyte is far more than any.
constexpr size_t kMaxScriptBytes = 1 << 20;

std::string readAtMost(int fd, const std::string& name)
{
    std::string text;
    char chunk[65536];
    for (;;) {
        const ssize_t got = ::read(fd, chunk, sizeof chunk);
        if (got < 0 && errno == EINTR)
            continue;
        if (got < 0)
            throw UsageError("cannot read the script " + name + ": " + std::strerror(errno));
        if (got == 0)
            return text;
        text.append(chunk, static_cast<size_t>(got));
        if (text.size() > kMaxScriptBytes)
            throw UsageError("the script " + name + " is longer than " + std::to_string(kMaxScriptBytes) + " bytes");
    }
}

// The script's text: from the standard input ("-") or from a regular file, opened without
// waiting (a FIFO would block) and refused when it is anything else (a device never ends).
std::string readScript(const std::string& path)
{
    if (path == "-")
        return readAtMost(STDIN_FILENO, "on the standard input");
    const int fd = ::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
    if (fd < 0)
        throw UsageError("cannot read the script " + path + ": " + std::strerror(errno));
    struct stat status { };
    if (::fstat(fd, &status) != 0 || !S_ISREG(status.st_mode)) {
        ::close(fd);
        throw UsageError("the script " + path + " is not a regular file");
    }
    try {
        std::string text = readAtMost(fd, path);
        ::close(fd);
        return text;
    } catch (...) {
        ::close(fd);
        throw;
    }
}

// Ctrl-C or SIGTERM ends the session as they would, but only once its private folder is gone:
// one thread takes them (every other thread, and the host processes, which inherit the mask,
// leave them to it), removes the folder and ends the process by the same signal. The host
// processes end by themselves as their control connections close.
sigset_t blockStopSignals()
{
    sigset_t stopping;
    sigemptyset(&stopping);
    sigaddset(&stopping, SIGINT);
    sigaddset(&stopping, SIGTERM);
    pthread_sigmask(SIG_BLOCK, &stopping, nullptr);
    return stopping;
}

void removeOnStopSignal(const std::filesystem::path& folder, const sigset_t& stopping)
{
    std::thread([folder, stopping] {
        int signal = 0;
        sigwait(&stopping, &signal);
        std::error_code ignored;
        std::filesystem::remove_all(folder, ignored);
        std::signal(signal, SIG_DFL);
        pthread_sigmask(SIG_UNBLOCK, &stopping, nullptr);
        std::raise(signal);
    }).detach();
}

// Commands typed at the terminal, one at a time: a mistake is reported and the next line read.
int runByHand(Session& session)
{
    const bool terminal = ::isatty(STDIN_FILENO);
    if (terminal)
        std::cout << "lumiqa-sim session: one command a line, \"help\" lists them, end with Ctrl-D\n";
    int line = 0;
    for (std::string text; (terminal && std::cout << "> " << std::flush), std::getline(std::cin, text);) {
        ++line;
        try {
            ScriptCommand command { line, scriptWords(text, line) };
            if (command.words.empty())
                continue;
            if (command.verb() == "help" && command.words.size() <= 2) {
                std::cout << sessionHelp(command.words.size() == 2 ? command.words[1] : "");
                continue;
            }
            checkScriptCommand(command);
            session.run(command);
        } catch (const std::exception& error) {
            std::cout << "error: " << error.what() << "\n";
        }
    }
    return 0;
}

} // namespace

int runSessionCommand(const CommandLine& line)
{
    if (line.words().size() != 1)
        throw UsageError("session takes no words, only --root DIR and --script FILE|-");
    const auto root = line.root();
    if (!std::filesystem::is_directory(root))
        throw std::runtime_error("no device root at " + root.string() + " (make one with: lumiqa-sim root init DIR)");
    const auto scriptPath = line.option("--script");

    std::vector<ScriptCommand> script;
    if (scriptPath) {
        try {
            script = parseScript(readScript(*scriptPath));
        } catch (const ScriptError& error) {
            std::cerr << "lumiqa-sim: " << (*scriptPath == "-" ? "script" : *scriptPath) << ", " << error.what()
                      << "\ncommands:\n"
                      << sessionHelp();
            return 2;
        }
    }
    const sigset_t stopping = blockStopSignals(); // before the folder is made
    Session session(root, thisExecutable(), std::cout);
    removeOnStopSignal(session.workingFolder(), stopping);
    if (!scriptPath)
        return runByHand(session);
    for (const ScriptCommand& command : script) {
        try {
            session.run(command);
        } catch (const CommandFailed& failure) {
            std::cerr << "lumiqa-sim: line " << command.line << " (" << command.verb() << "): " << failure.what()
                      << "\n";
            return 1;
        }
    }
    return 0;
}

int runHostCommand(const CommandLine& line)
{
    const auto& words = line.words();
    const auto fd = line.option("--control-fd");
    if (words.size() != 2 || !fd)
        throw UsageError("host is run by a session: host --control-fd N [--clock T] [--url URL] -- BUNDLE_ID");
    if (const auto problem = bundleIdentifierProblem(words[1]))
        throw UsageError(*problem);
    HostLaunch launch;
    launch.root = line.root();
    launch.bundleIdentifier = words[1];
    launch.url = line.option("--url").value_or("");
    const auto [end, error] = std::from_chars(fd->data(), fd->data() + fd->size(), launch.controlFd);
    if (error != std::errc() || end != fd->data() + fd->size() || launch.controlFd < 0)
        throw UsageError("--control-fd needs a descriptor number");
    if (const auto clock = line.option("--clock")) {
        const auto [clockEnd, clockError]
            = std::from_chars(clock->data(), clock->data() + clock->size(), launch.clockStart);
        if (clockError != std::errc() || clockEnd != clock->data() + clock->size() || !(launch.clockStart >= 0)
            || launch.clockStart > Session::kMaxClockSeconds)
            throw UsageError("--clock needs a time in seconds (0 to a year)");
    }
    return serveHostProcess(launch);
}

} // namespace sim
