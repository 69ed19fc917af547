#pragma once
// The widget stack configuration screen and its aperture.
// Each function answers one hook-group row's MethodHook: the replacement and its saved slot,
// both private to the .cpp. HookGroups.cpp puts them in the group tables.
#include "tweak/core/HookTable.h"

// -[SBHStackConfigurationViewController _setupBackgroundInContainer:], SpringBoardGroup
MethodHook stackConfigurationSetupBackgroundHook();
// -[SBHStackConfigurationApertureView layoutSubviews], SpringBoardGroup
MethodHook stackApertureLayoutSubviewsHook();
