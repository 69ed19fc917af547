// The live page's event handler: any body either is refused with a 4xx status and a short
// message (never the request echoed back), or becomes session commands that each read as a
// script's and write back into the script so far as exactly themselves.
#include "tests/fuzz/FuzzFiles.h"

#include "sim/serve/PageEvent.h"
#include "sim/session/ScriptQuoting.h"
#include "sim/session/SessionScript.h"

#include <cstring>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    // Both apps, or the Settings app alone after SpringBoard crashed: the first byte says which.
    static const std::map<std::string, sim::ScreenSize> both { { "com.apple.springboard", { 390, 844 } },
        { "com.apple.Preferences", { 390, 844 } } };
    static const std::map<std::string, sim::ScreenSize> settingsOnly { { "com.apple.Preferences", { 390, 844 } } };
    if (size == 0)
        return 0;
    const auto& screens = data[0] & 1 ? settingsOnly : both;
    const std::string body(fuzz::bytesOf(data + 1, size - 1));
    sim::PageEvent event;
    try {
        event = sim::readPageEvent(body, screens);
    } catch (const sim::BadRequest& refused) {
        fuzz::check(refused.status >= 400 && refused.status < 500, "a refusal that is not 4xx");
        fuzz::check(std::strlen(refused.what()) < 400, "a refusal longer than a short excerpt");
        return 0;
    }
    fuzz::check(event.reset != !event.commands.empty(), "an event that is neither a reset nor commands");
    for (const auto& words : event.commands) {
        sim::checkScriptCommand({ 1, words });
        fuzz::check(words[0] != "png" && words[0] != "dump", "a page event that writes files");
        const auto replayed = sim::parseScript(sim::scriptLine(words));
        fuzz::check(replayed.size() == 1 && replayed[0].words == words, "a command that replays as another");
    }
    return 0;
}
