#pragma once
// The live page's Inspect mode, a script of its own (served as /inspector.js) that the page
// loads after its own. With the mode on, the pointer over a screen outlines the deepest view
// under it (the wheel, or the arrow keys, step out to its superviews and back), a click selects
// it, and a side panel shows the process's windows as a tree of views and layers, the
// selection's properties and what the tweak's replacements changed, with the host's own value
// of each beside the tweak's. Everything is read from the process's report and from
// /api/inspect, again after each event; nothing is sent to the device.
namespace sim {

extern const char* const kInspectorScript;

} // namespace sim
