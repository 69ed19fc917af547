#pragma once
// The Home module of Control Center.
// Each function answers one hook-group row's MethodHook: the replacement and its saved slot,
// both private to the .cpp. HookGroups.cpp puts them in the group tables.
#include "tweak/core/HookTable.h"

// -[HUGridCellBackgroundView _createOffCCMaterialViewIfNecessary], SpringBoardGroup
MethodHook gridCellCreateOffMaterialViewHook();
// -[HUCCSmartContainerView layoutSubviews], SpringBoardGroup
MethodHook smartContainerLayoutSubviewsHook();
