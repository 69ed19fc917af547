#pragma once
// The Settings app's navigation bar background and bar buttons.
// Each function answers one hook-group row's MethodHook: the replacement and its saved slot,
// both private to the .cpp. HookGroups.cpp puts them in the group tables.
#include "tweak/core/HookTable.h"

// -[_UIBarBackground layoutSubviews], SettingsAppGroup
MethodHook barBackgroundLayoutSubviewsHook();
// -[_UIButtonBarButton didMoveToWindow], SettingsAppGroup
MethodHook barButtonDidMoveToWindowHook();
