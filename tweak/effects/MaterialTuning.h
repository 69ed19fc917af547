#pragma once
// Material layers and the open-folder background: the retuning of host material recipes.
// Each function answers one hook-group row's MethodHook: the replacement and its saved slot,
// both private to the .cpp. HookGroups.cpp puts them in the group tables.
#include "tweak/core/HookTable.h"

// -[MTMaterialLayer _configureIfNecessaryWithSettingsInterpolator:], SpringBoardGroup
MethodHook springBoardMaterialConfigureHook();
// -[MTMaterialLayer layoutSublayers], SpringBoardGroup
MethodHook springBoardMaterialLayoutHook();
// -[SBFolderControllerBackgroundView currentEffectMaterialRecipeNameForHighQualityBlur:], SpringBoardGroup
MethodHook folderBackgroundRecipeNameHook();
// -[MTMaterialLayer _configureIfNecessaryWithSettingsInterpolator:], SettingsAppGroup
MethodHook settingsAppMaterialConfigureHook();
// -[MTMaterialLayer layoutSublayers], SettingsAppGroup
MethodHook settingsAppMaterialLayoutHook();
