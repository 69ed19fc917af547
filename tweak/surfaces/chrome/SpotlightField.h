#pragma once
// Spotlight's search field and the keyboard backdrop behind it.
// Each function answers one hook-group row's MethodHook: the replacement and its saved slot,
// both private to the .cpp. HookGroups.cpp puts them in the group tables.
#include "tweak/core/HookTable.h"

// -[SPUIUnifiedFieldViewController viewWillAppear:], SpotlightGroup
MethodHook unifiedFieldViewWillAppearHook();
// -[UIKBVisualEffectView setHidden:], SpotlightGroup
MethodHook keyboardBackdropSetHiddenHook();
// -[UIKBVisualEffectView hidden], SpotlightGroup
MethodHook keyboardBackdropHiddenHook();
// -[SPUITextField didMoveToWindow], SpotlightGroup
MethodHook searchFieldDidMoveToWindowHook();
