#pragma once
// The Home Screen backdrops: SBHomeScreenMaterialView.
// Each function answers one hook-group row's MethodHook: the replacement and its saved slot,
// both private to the .cpp. HookGroups.cpp puts them in the group tables.
#include "tweak/core/HookTable.h"

// -[SBHomeScreenMaterialView didMoveToWindow], SpringBoardGroup
MethodHook homeScreenMaterialDidMoveToWindowHook();
// -[SBHomeScreenMaterialView layoutSubviews], SpringBoardGroup
MethodHook homeScreenMaterialLayoutSubviewsHook();
