#pragma once
// The page `lumiqa-sim serve` hands a browser: plain HTML, CSS and script in one text. It
// polls /api/state, shows each screen from /api/frame (/api/report has its views), and posts every click, drag and
// button to /api/event (see DeviceServer).
namespace sim {

extern const char* const kServePage;

} // namespace sim
