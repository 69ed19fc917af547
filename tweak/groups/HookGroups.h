#pragma once
// The three hook groups. The load-time initialiser installs at most one of them, chosen by the
// host process; nothing is ever uninstalled. Installing a group twice in one process is not
// supported: the second install would save the first replacement as the host implementation.

namespace lumiqa {

// SpringBoard and the Home control service.
void installSpringBoardGroup();
// The Settings app.
void installSettingsAppGroup();
// Spotlight.
void installSpotlightGroup();

} // namespace lumiqa
