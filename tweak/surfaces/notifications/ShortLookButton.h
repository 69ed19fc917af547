#pragma once
// Short-look style buttons of widgets and notifications.
// Each function answers one hook-group row's MethodHook: the replacement and its saved slot,
// both private to the .cpp. HookGroups.cpp puts them in the group tables.
#include "tweak/core/HookTable.h"

// -[WGShortLookStyleButton _configureBackgroundViewIfNecessary], SpringBoardGroup
MethodHook shortLookButtonConfigureBackgroundHook();
