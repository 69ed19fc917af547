/*
 * Stages a device root in the folder given as DIR, made absolute first. A --root option is
 * refused, so that only one folder can be meant.
 */
#include "sim/cli/CommandLine.h"
#include "sim/root/DeviceRootStaging.h"

#include <cstdio>

namespace sim {

int runRootCommand(const CommandLine& line)
{
    const auto& words = line.words();
    if (words.size() != 3 || words[1] != "init")
        throw UsageError("root takes: init DIR");
    if (line.option("--root"))
        throw UsageError("root init takes its folder as DIR, not --root");
    const auto destination = std::filesystem::absolute(words[2]);
    stageDeviceRoot(destination);
    std::printf("staged a device root in %s\n", destination.c_str());
    return 0;
}

} // namespace sim
