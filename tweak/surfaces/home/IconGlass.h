#pragma once
// Home Screen icons: the glass overlay on SBIconImageView.
// Each function answers one hook-group row's MethodHook: the replacement and its saved slot,
// both private to the .cpp. HookGroups.cpp puts them in the group tables.
#include "tweak/core/HookTable.h"

// -[SBIconImageView didMoveToWindow], SpringBoardGroup
MethodHook iconImageViewDidMoveToWindowHook();
// -[SBIconImageView didMoveToWindow], SpotlightGroup
MethodHook spotlightIconImageViewDidMoveToWindowHook();
