#pragma once
// The host side of a device session: one host process, booted on the session's device root
// with a manual clock that starts at the session's time, showing its scene, then answering the
// session's requests on a control descriptor until told to quit or the session goes away.
//
// Requests and replies are JSON objects, one a line. A request has "op" and its own fields; a
// reply has "ok", then "said" (what was done) or "error", and "events": what the process asked
// of the device meanwhile that the session acts on (a relaunch request, say). Every effect the
// process records (a sound, a defaults write, a relaunch request...) is a line of its own,
// {"effect": {...}}, written as it happens, ahead of the reply. Before and after
// each request the main run loop runs until idle, so a notification another process posted in
// between is delivered first; after a touch, every window is laid out once, as the device
// redraws after handling an event.
#include <filesystem>
#include <string>

namespace sim {

struct HostLaunch {
    std::filesystem::path root;
    std::string bundleIdentifier;
    std::string url;         // opened at launch; empty for none
    double clockStart { 0 }; // the session's time when the process starts
    int controlFd { -1 };
};

// Runs until the session says quit or closes the descriptor; answers the exit code.
int serveHostProcess(const HostLaunch& launch);

} // namespace sim
