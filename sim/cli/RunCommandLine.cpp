/*
 * Turns the argument list into a command and its exit code. The first word picks the command
 * function, and whatever that throws ends here: a UsageError gives 2 with the usage text, any
 * other standard exception gives 1 with its message alone. Commands can therefore throw freely and
 * return only their own codes.
 */
#include "sim/cli/CommandLine.h"

#include <cstdio>
#include <exception>

namespace sim {

int runCommandLine(const std::vector<std::string>& arguments)
{
    try {
        CommandLine line(arguments,
            { "--root", "--json", "--passes", "--scene", "--png", "--script", "--control-fd", "--clock", "--url",
                "--port", "--host-timeout" });
        const auto& words = line.words();
        if (words.empty())
            throw UsageError("no command given");
        const std::string& command = words[0];
        // Comes before the dispatch, so no command function starts until its options have passed.
        line.checkOptionsOf(command);
        if (command == "root")
            return runRootCommand(line);
        if (command == "run")
            return runRunCommand(line);
        if (command == "defaults")
            return runDefaultsCommand(line);
        if (command == "notify")
            return runNotifyCommand(line);
        if (command == "session")
            return runSessionCommand(line);
        if (command == "serve")
            return runServeCommand(line);
        if (command == "host")
            return runHostCommand(line);
        if (command == "help" || command == "--help" || command == "-h") {
            // Requested help goes to stdout with code 0, while the same text after a mistake goes
            // to stderr.
            std::fputs(kUsage, stdout);
            return 0;
        }
        throw UsageError("unknown command: " + command);
    } catch (const UsageError& error) {
        std::fprintf(stderr, "lumiqa-sim: %s\n%s", error.what(), kUsage);
        return 2;
    } catch (const std::exception& error) {
        // Must stay below the UsageError handler, since handlers are tried in order.
        std::fprintf(stderr, "lumiqa-sim: %s\n", error.what());
        return 1;
    }
}

} // namespace sim
