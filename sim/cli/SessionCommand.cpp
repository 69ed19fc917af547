// lumiqa-sim session: a device of several host processes driven by a script or by hand; and
// lumiqa-sim host, the command each of those processes runs (not for people).
#include "sim/cli/CommandLine.h"
#include "sim/session/HostServer.h"
#include "sim/session/Session.h"

#include <charconv>
#include <cmath>
#include <fstream>
#include <iostream>
#include <sstream>

#include <unistd.h>

namespace sim {

namespace {

// On Linux this link names the running program, so the session is given the path of this same
// executable.
std::filesystem::path thisExecutable() { return std::filesystem::read_symlink("/proc/self/exe"); }

// Reads the whole script into memory, from standard input up to its end for "-". A file that
// cannot be opened is a usage error.
std::string readScript(const std::string& path)
{
    if (path == "-") {
        std::ostringstream text;
        text << std::cin.rdbuf();
        return text.str();
    }
    std::ifstream file(path);
    if (!file)
        throw UsageError("cannot read the script " + path);
    std::ostringstream text;
    text << file.rdbuf();
    return text.str();
}

// Commands typed at the terminal, one at a time: a mistake is reported and the next line read.
int runByHand(Session& session)
{
    const bool terminal = ::isatty(STDIN_FILENO);
    if (terminal)
        std::cout << "lumiqa-sim session: one command a line, \"help\" lists them, end with Ctrl-D\n";
    int line = 0;
    // The comma expression prints the prompt only at a terminal, while getline alone decides
    // whether the loop goes on; piped commands therefore produce no prompts.
    for (std::string text; (terminal && std::cout << "> " << std::flush), std::getline(std::cin, text);) {
        // Counted before anything can skip the line, so blank lines count too and the first line
        // is 1.
        ++line;
        try {
            // Splitting the words happens inside the try, so an error there is reported like a
            // failed command and the loop continues.
            ScriptCommand command { line, scriptWords(text, line) };
            if (command.words.empty())
                continue;
            if (command.verb() == "help") {
                std::cout << kSessionCommands;
                continue;
            }
            checkScriptCommand(command);
            session.run(command);
        } catch (const std::exception& error) {
            std::cout << "error: " << error.what() << "\n";
        }
    }
    // Reached at the end of the input; commands that failed on the way do not change the exit
    // code.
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
            // The whole script is parsed before the Session is made, so a mistake in its last line
            // is reported with exit code 2 before the first command runs.
            script = parseScript(readScript(*scriptPath));
        } catch (const ScriptError& error) {
            std::cerr << "lumiqa-sim: " << (*scriptPath == "-" ? "script" : *scriptPath) << ", " << error.what()
                      << "\ncommands:\n"
                      << kSessionCommands;
            return 2;
        }
    }
    Session session(root, thisExecutable(), std::cout);
    if (!scriptPath)
        return runByHand(session);
    for (const ScriptCommand& command : script) {
        try {
            // The first command that fails ends the script with exit code 1 and its line number;
            // the commands after it are not run.
            session.run(command);
        } catch (const CommandFailed& failure) {
            std::cerr << "lumiqa-sim: line " << command.line << " (" << command.verb() << "): " << failure.what()
                      << "\n";
            return 1;
        }
    }
    return 0;
}

// Fills a HostLaunch from the options and answers with serveHostProcess's exit code. --control-fd
// is required, a missing --url becomes an empty text, and without --clock the structure's own
// clockStart stands.
int runHostCommand(const CommandLine& line)
{
    const auto& words = line.words();
    const auto fd = line.option("--control-fd");
    if (words.size() != 2 || !fd)
        throw UsageError("host is run by a session: host BUNDLE_ID --control-fd N [--clock T] [--url URL]");
    HostLaunch launch;
    launch.root = line.root();
    launch.bundleIdentifier = words[1];
    launch.url = line.option("--url").value_or("");
    const auto [end, error] = std::from_chars(fd->data(), fd->data() + fd->size(), launch.controlFd);
    // The number must take up the whole text: "3x" stops early and is refused, and so is "-1",
    // which parses but is no descriptor.
    if (error != std::errc() || end != fd->data() + fd->size() || launch.controlFd < 0)
        throw UsageError("--control-fd needs a descriptor number");
    if (const auto clock = line.option("--clock")) {
        const auto [clockEnd, clockError]
            = std::from_chars(clock->data(), clock->data() + clock->size(), launch.clockStart);
        // from_chars also reads "inf" and "nan" as numbers, so the finite test is needed to keep
        // them out of the clock.
        if (clockError != std::errc() || clockEnd != clock->data() + clock->size() || !std::isfinite(launch.clockStart))
            throw UsageError("--clock needs a time in seconds");
    }
    return serveHostProcess(launch);
}

} // namespace sim
