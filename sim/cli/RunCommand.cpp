/*
 * Runs one bundle in a single host process and writes the outcome as JSON, PNG files, both or
 * neither. The words and most options are checked before the process is made, the scene name
 * before it boots. Then it boots, shows the scene, takes its layout passes and runs until idle,
 * and the outputs are taken from that final state. Bad input leaves as UsageError, which
 * runCommandLine turns into exit code 2.
 */
#include "sim/cli/CommandLine.h"
#include "sim/process/HostProcess.h"
#include "sim/session/BundleIdentifier.h"

#include <nlohmann/json.hpp>

#include <charconv>
#include <cstdio>
#include <fstream>
#include <iostream>

namespace sim {

namespace {

constexpr int kDefaultLayoutPasses = 2;

// --passes N: a whole number of layout passes, 0 or more (up to the largest int).
int layoutPassesOption(const CommandLine& line)
{
    const auto given = line.option("--passes");
    if (!given)
        return kDefaultLayoutPasses;
    const std::string& text = *given;
    int passes = -1;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), passes);
    // from_chars alone would accept a leading minus, so this test is what refuses "-3". It cannot
    // see overflow: 99999999999 passes here and is refused through the error from_chars reports.
    const bool digitsOnly = !text.empty() && text.find_first_not_of("0123456789") == std::string::npos;
    if (!digitsOnly || error != std::errc() || end != text.data() + text.size()) {
        throw UsageError("--passes needs a whole number of layout passes (0 or more), not \"" + text + "\"");
    }
    return passes;
}

} // namespace

int runRunCommand(const CommandLine& line)
{
    const auto& words = line.words();
    // words[0] is the command itself, so two words mean one identifier, and an empty one still
    // counts.
    if (words.size() != 2)
        throw UsageError("run takes one BUNDLE_ID (\"\" for a process without one)");
    if (const auto problem = bundleIdentifierProblem(words[1]); problem && !words[1].empty())
        throw UsageError(*problem);
    const auto json = line.option("--json");
    if (json && json->empty())
        throw UsageError("--json needs a FILE or -");
    const auto png = line.option("--png");
    if (png && png->empty())
        throw UsageError("--png needs a DIR");
    const int passes = layoutPassesOption(line);
    const auto scene = line.option("--scene");

    HostProcess process(line.root(), words[1]);
    try {
        // Before booting, which already writes to the device root.
        if (scene)
            SceneHost::checkSurfaceName(words[1], *scene);
        process.boot();
        process.showScene(scene);
    } catch (const UnknownSurfaceError& error) {
        // Only UnknownSurfaceError is reworded as a usage error; anything else thrown while
        // booting or showing the scene passes through.
        throw UsageError(std::string("--scene: ") + error.what());
    }
    process.runLayoutPasses(passes);
    process.runUntilIdle();

    if (json) {
        const std::string text = process.report().dump(2) + "\n";
        if (*json == "-") {
            std::cout << text << std::flush;
        } else {
            std::ofstream file(*json, std::ios::trunc);
            // A failed open leaves the stream in a failed state, so this test covers that as well
            // as a failed write.
            if (!(file << text))
                throw std::runtime_error("cannot write " + *json);
        }
    }
    if (png)
        process.writePngs(*png);
    return 0;
}

} // namespace sim
