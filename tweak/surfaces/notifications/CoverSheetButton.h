#pragma once
// The cover sheet's quick-action buttons.
// Each function answers one hook-group row's MethodHook: the replacement and its saved slot,
// both private to the .cpp. HookGroups.cpp puts them in the group tables.
#include "tweak/core/HookTable.h"

// -[UICoverSheetButton initWithFrame:], SpringBoardGroup
MethodHook coverSheetButtonInitWithFrameHook();
// -[UICoverSheetButton setSelected:], SpringBoardGroup
MethodHook coverSheetButtonSetSelectedHook();
