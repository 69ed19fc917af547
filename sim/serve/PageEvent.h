#pragma once
// An event from the live page (the body of a POST) as the session commands it stands for,
// every field checked for its kind before anything runs:
//   {"action": "tap"|"press"|"drag"|"back", "process": ID, "x", "y"[, "dx", "dy"]} in points of
//   the process's screen, {"action": "wait"|"respring"|"reset"} or
//   {"action": "command", "line": SCRIPT_LINE} (any session command but png and dump, or
//   "help [COMMAND]", which the page answers with the session's help and runs nothing).
#include "sim/serve/BadRequest.h"

#include <map>
#include <string>
#include <vector>

namespace sim {

struct ScreenSize {
    double width { 0 }; // in points
    double height { 0 };
};

struct PageEvent {
    bool reset { false };                           // a fresh device, in place of any commands
    std::vector<std::vector<std::string>> commands; // each checked as a script's
    std::string help;                               // for "help": the text, and no commands
};

// `screens` are the processes running, with the size of each one's screen. Throws BadRequest
// (4xx) for an event that is not one of those above.
PageEvent readPageEvent(const std::string& body, const std::map<std::string, ScreenSize>& screens);

} // namespace sim
