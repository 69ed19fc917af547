#pragma once
// Where the relaunch service's requests go. The device's SpringBoard restarts itself when it
// is asked; here the process host (the simulator's session) installs a handler that restarts
// the SpringBoard process and, when the request names a target URL, opens it once SpringBoard
// is back (the Settings app at "prefs:root=NAME").
#include <functional>
#include <string>

namespace device {

// What one SBSRelaunchAction sent through FBSSystemService asked for.
struct RelaunchRequest {
    std::string reason;          // e.g. "RestartRenderServer"
    unsigned long options { 0 }; // SBSRelaunchActionOptions bits (SBSRelaunchAction.h)
    std::string targetURL;       // the URL's text; empty when none was given
};

using RelaunchHandler = std::function<void(const RelaunchRequest&)>;

// Installs the process's handler (an empty one uninstalls). It is called on the sending
// thread, inside sendActions:withResult:, once per relaunch action, after the request is
// recorded in the effects log. Without a handler, requests are only recorded, and the first
// one writes a line to the system log.
void setRelaunchHandler(RelaunchHandler handler);

} // namespace device
