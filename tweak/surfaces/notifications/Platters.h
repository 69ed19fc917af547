#pragma once
// Notification platters and their content.
// Each function answers one hook-group row's MethodHook: the replacement and its saved slot,
// both private to the .cpp. HookGroups.cpp puts them in the group tables.
#include "tweak/core/HookTable.h"

// -[PLPlatterView didMoveToWindow], SpringBoardGroup
MethodHook platterDidMoveToWindowHook();
// -[NCNotificationSeamlessContentView layoutSubviews], SpringBoardGroup
MethodHook seamlessContentLayoutSubviewsHook();
