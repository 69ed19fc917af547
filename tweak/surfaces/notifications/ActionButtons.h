#pragma once
// Notification action buttons: platter and list-cell actions.
// Each function answers one hook-group row's MethodHook: the replacement and its saved slot,
// both private to the .cpp. HookGroups.cpp puts them in the group tables.
#include "tweak/core/HookTable.h"

// -[PLPlatterActionButton _layoutBackgroundView], SpringBoardGroup
MethodHook platterActionLayoutBackgroundViewHook();
// -[PLPlatterActionButton _layoutTitleLabel], SpringBoardGroup
MethodHook platterActionLayoutTitleLabelHook();
// -[NCNotificationListCellActionButton _layoutBackgroundView], SpringBoardGroup
MethodHook cellActionLayoutBackgroundViewHook();
