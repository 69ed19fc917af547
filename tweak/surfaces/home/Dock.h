#pragma once
// The dock: its rim and background material.
// Each function answers one hook-group row's MethodHook: the replacement and its saved slot,
// both private to the .cpp. HookGroups.cpp puts them in the group tables.
#include "tweak/core/HookTable.h"

// -[SBDockView didMoveToWindow], SpringBoardGroup
MethodHook dockDidMoveToWindowHook();
// -[SBDockView layoutSubviews], SpringBoardGroup
MethodHook dockLayoutSubviewsHook();
