#pragma once
// Home Screen widgets: the glass on SBHWidgetContainerView.
// Each function answers one hook-group row's MethodHook: the replacement and its saved slot,
// both private to the .cpp. HookGroups.cpp puts them in the group tables.
#include "tweak/core/HookTable.h"

// -[SBHWidgetContainerView didMoveToWindow], SpringBoardGroup
MethodHook widgetContainerDidMoveToWindowHook();
// -[SBHWidgetContainerView layoutSubviews], SpringBoardGroup
MethodHook widgetContainerLayoutSubviewsHook();
