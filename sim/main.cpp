// lumiqa-sim: the device simulator's command line.
#include "sim/cli/CommandLine.h"

#include <cstdio>
#include <exception>

int main(int argc, char** argv)
{
    std::vector<std::string> arguments(argv + 1, argv + argc);
    try {
        sim::CommandLine line(arguments, { "--root", "--json", "--passes", "--scene", "--png" });
        const auto& words = line.words();
        if (words.empty())
            throw sim::UsageError("no command given");
        const std::string& command = words[0];
        if (command == "root")
            return sim::runRootCommand(line);
        if (command == "run")
            return sim::runRunCommand(line);
        if (command == "defaults")
            return sim::runDefaultsCommand(line);
        if (command == "notify")
            return sim::runNotifyCommand(line);
        if (command == "help" || command == "--help" || command == "-h") {
            std::fputs(sim::kUsage, stdout);
            return 0;
        }
        throw sim::UsageError("unknown command: " + command);
    } catch (const sim::UsageError& error) {
        std::fprintf(stderr, "lumiqa-sim: %s\n%s", error.what(), sim::kUsage);
        return 2;
    } catch (const std::exception& error) {
        std::fprintf(stderr, "lumiqa-sim: %s\n", error.what());
        return 1;
    }
}
