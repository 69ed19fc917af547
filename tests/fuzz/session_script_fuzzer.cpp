// The session script reader: any text either reads as commands or is refused with a line's
// error, and what reads writes back (through the script writer) as a script that reads as the
// very same commands, so that a script saved from what ran replays exactly that.
#include "tests/fuzz/FuzzFiles.h"

#include "sim/session/ScriptQuoting.h"
#include "sim/session/SessionScript.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    std::vector<sim::ScriptCommand> commands;
    try {
        commands = sim::parseScript(std::string(fuzz::bytesOf(data, size)));
    } catch (const sim::ScriptError&) {
        return 0;
    }
    std::string written;
    for (const sim::ScriptCommand& command : commands)
        written += sim::scriptLine(command.words) + "\n";
    const std::vector<sim::ScriptCommand> replayed = sim::parseScript(written);
    fuzz::check(replayed.size() == commands.size(), "the written script has another number of commands");
    for (size_t i = 0; i < commands.size(); ++i)
        fuzz::check(replayed[i].words == commands[i].words, "a written command reads back as another");
    return 0;
}
