#pragma once
// Notification toggle controls.
// Each function answers one hook-group row's MethodHook: the replacement and its saved slot,
// both private to the .cpp. HookGroups.cpp puts them in the group tables.
#include "tweak/core/HookTable.h"

// -[NCToggleControl didMoveToWindow], SpringBoardGroup
MethodHook toggleControlDidMoveToWindowHook();
// -[NCToggleControl layoutSubviews], SpringBoardGroup
MethodHook toggleControlLayoutSubviewsHook();
