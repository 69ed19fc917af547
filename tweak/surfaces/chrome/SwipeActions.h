#pragma once
// Swipe-action buttons of the Settings app's tables.
// Each function answers one hook-group row's MethodHook: the replacement and its saved slot,
// both private to the .cpp. HookGroups.cpp puts them in the group tables.
#include "tweak/core/HookTable.h"

// -[UISwipeActionButton setBackgroundColor:], SettingsAppGroup
MethodHook swipeActionSetBackgroundColorHook();
