#pragma once
// The Home Screen overlay (Today view and App Library) background.
// Each function answers one hook-group row's MethodHook: the replacement and its saved slot,
// both private to the .cpp. HookGroups.cpp puts them in the group tables.
#include "tweak/core/HookTable.h"

// -[SBHomeScreenOverlayViewController _updateBackgroundView], SpringBoardGroup
MethodHook homeScreenOverlayUpdateBackgroundViewHook();
