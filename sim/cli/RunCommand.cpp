#include "sim/cli/CommandLine.h"
#include "sim/process/HostProcess.h"

#include <cstdio>
#include <fstream>
#include <iostream>

namespace sim {

int runRunCommand(const CommandLine& line)
{
    const auto& words = line.words();
    if (words.size() != 2)
        throw UsageError("run takes one BUNDLE_ID (\"\" for a process without one)");
    const auto json = line.option("--json");
    if (json && json->empty())
        throw UsageError("--json needs a FILE or -");

    HostProcess process(line.root(), words[1]);
    process.boot();
    process.runUntilIdle();

    if (json) {
        const std::string text = process.report().dump(2) + "\n";
        if (*json == "-") {
            std::cout << text << std::flush;
        } else {
            std::ofstream file(*json, std::ios::trunc);
            if (!(file << text))
                throw std::runtime_error("cannot write " + *json);
        }
    }
    return 0;
}

} // namespace sim
