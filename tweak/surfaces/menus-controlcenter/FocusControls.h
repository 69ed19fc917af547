#pragma once
// The Focus module of Control Center and its activity controls.
// Each function answers one hook-group row's MethodHook: the replacement and its saved slot,
// both private to the .cpp. HookGroups.cpp puts them in the group tables.
#include "tweak/core/HookTable.h"

// -[FCCCControlCenterModule viewWillAppear:], SpringBoardGroup
MethodHook focusModuleViewWillAppearHook();
// -[FCUIActivityControl _configureBackgroundViewIfNecesssary], SpringBoardGroup
MethodHook activityControlConfigureBackgroundHook();
// -[_FCUIAddActivityControl _configureBackgroundMaterialViewIfNecesssary], SpringBoardGroup
MethodHook addActivityControlConfigureBackgroundHook();
