#pragma once
// The pane's own reads and writes of the preference domain "com.dravik.lumiqa", beside those
// the pane framework makes for its rows.
#include "platform/runtime/Send.h"

namespace lumiqa {

inline constexpr const char* kPaneDomain = "com.dravik.lumiqa";
inline constexpr const char* kPaneChangeNotification = "com.dravik.lumiqa/preferences.changed";

// Whether the switch `key` is stored on; a value that is not a number reads as off.
bool storedSwitchIsOn(const char* key);

// Stores `value` under `key` (none removes it) and synchronises the store. False, with a line
// in the system log, when the write could not be synchronised: the pane reports nothing on
// screen, but a lost setting must not go unsaid.
bool storeSetting(id key, id value);

// Synchronises the store; false, with a line in the system log, when it failed.
bool synchroniseSettings();

// Removes every setting of the domain.
void removeAllSettings();

// Posts the domain's change notification, on which every process of the tweak re-reads it.
void postSettingsChanged();

} // namespace lumiqa
