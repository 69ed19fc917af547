/*
 * Turns the JSON body of a page event into session commands, a reset or a help text, and runs none
 * of them itself. `readPageEvent` settles the action first and then reads only the fields that
 * action needs, through `number` and `text`, which refuse a missing field and one of the wrong
 * kind alike. A typed line goes through `commandLine`, which checks it as a line of a script.
 * Whatever is refused leaves as a BadRequest, so a returned event is complete.
 */
#include "sim/serve/PageEvent.h"

#include "sim/session/ScriptQuoting.h"
#include "sim/session/SessionCommands.h"
#include "sim/session/SessionScript.h"

#include "hosts/HostApps.h"

#include <nlohmann/json.hpp>

#include <cmath>
#include <cstdio>

namespace sim {

namespace {

// A number as the script writes it: whole points, as a click gives no finer.
std::string points(double value) { return std::to_string(std::lround(value)); }

// A number of the request as a message shows it, however large.
std::string shown(double value)
{
    // With six significant digits even -1.23457e+308 takes 13 characters, so the text fits.
    char text[32];
    std::snprintf(text, sizeof text, "%.6g", value);
    return text;
}

double number(const nlohmann::json& request, const char* field)
{
    const auto found = request.find(field);
    if (found == request.end() || !found->is_number() || !std::isfinite(found->get<double>()))
        throw BadRequest(400, std::string("\"") + field + "\" must be a number");
    return found->get<double>();
}

std::string text(const nlohmann::json& request, const char* field)
{
    const auto found = request.find(field);
    if (found == request.end() || !found->is_string() || found->get_ref<const std::string&>().empty())
        throw BadRequest(400, std::string("\"") + field + "\" must be a text");
    return found->get<std::string>();
}

std::vector<std::string> commandLine(const std::string& line)
{
    std::vector<std::string> words;
    try {
        words = scriptWords(line, 1);
        // Must come before `words[0]` is read below.
        if (words.empty())
            throw BadRequest(400, "the line has no command");
        checkScriptCommand({ 1, words });
    } catch (const ScriptError& error) {
        throw BadRequest(400, error.what());
    }
    if (words[0] == "png" || words[0] == "dump")
        throw BadRequest(400, "the page draws and reports the screens itself; " + words[0] + " writes files");
    return words;
}

} // namespace

PageEvent readPageEvent(const std::string& body, const std::map<std::string, ScreenSize>& screens)
{
    // With exceptions off, a body that does not parse comes back as a discarded value, tested
    // next.
    const nlohmann::json request = nlohmann::json::parse(body, nullptr, false);
    if (request.is_discarded())
        throw BadRequest(400, "the event is not JSON");
    if (!request.is_object())
        throw BadRequest(400, "an event is a JSON object");
    const std::string action = text(request, "action");
    if (action == "reset")
        return { true, {}, {} };
    if (action == "wait")
        return { false, { { "wait", "1" } }, {} };
    if (action == "respring") {
        // As the device relaunches SpringBoard: it comes back even when it has crashed.
        const std::string homeScreen(hostAppWithRole(HostRole::HomeScreen).bundleIdentifier);
        // Absent from `screens`, the home screen has nothing to quit, so the launch stands alone.
        if (!screens.contains(homeScreen))
            return { false, { { "launch", homeScreen } }, {} };
        return { false, { { "quit", homeScreen }, { "launch", homeScreen } }, {} };
    }
    if (action == "command") {
        const std::string line = text(request, "line");
        std::vector<std::string> words;
        // A line that cannot be split leaves `words` empty and goes on to `commandLine`, which
        // splits it again and answers with the error.
        try {
            words = scriptWords(line, 1);
        } catch (const ScriptError&) {
        }
        // Help with two or more words after it is not answered here: it is checked like any other
        // command.
        if (!words.empty() && words[0] == "help" && words.size() <= 2)
            return { false, {}, sessionHelp(words.size() == 2 ? words[1] : "") };
        return { false, { commandLine(line) }, {} };
    }
    // Refused before the other fields are read, so that the message names the action and not a
    // field it lacks.
    if (action != "tap" && action != "press" && action != "drag" && action != "back")
        throw BadRequest(400, "unknown action \"" + excerpt(action) + "\"");

    const std::string process = text(request, "process");
    const auto screen = screens.find(process);
    if (screen == screens.end())
        throw BadRequest(404, "\"" + excerpt(process) + "\" is not running");
    if (action == "back")
        return { false, { { "back", process } }, {} };
    const double x = number(request, "x");
    const double y = number(request, "y");
    // Half open, as pixels are: on a screen 390 wide, 389 is on it and 390 is off.
    const auto onScreen = [&](double px, double py) {
        return px >= 0 && py >= 0 && px < screen->second.width && py < screen->second.height;
    };
    // Tested before `points` rounds, since `std::lround` gives no defined result for a value too
    // large for a long.
    if (!onScreen(x, y))
        throw BadRequest(400, "(" + shown(x) + ", " + shown(y) + ") is off the screen of " + process);
    const std::string at = "@" + points(x) + "," + points(y);
    // Tap and press are named alike in the event and in the script, so the action serves as the
    // command.
    if (action != "drag")
        return { false, { { action, process, at } }, {} };
    const double dx = number(request, "dx");
    const double dy = number(request, "dy");
    // From x = 380 on a screen 390 wide, a dx of 20 ends at 400 and is refused. Passing also keeps
    // dx and dy within the screen's size, small enough to round.
    if (!onScreen(x + dx, y + dy))
        throw BadRequest(400, "the drag ends off the screen of " + process);
    return { false, { { "drag", process, at, points(dx), points(dy) } }, {} };
}

} // namespace sim
