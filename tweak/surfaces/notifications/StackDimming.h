#pragma once
// Notification list dimming: the stack dimming overlay and the notification view's dimming view.
// Each function answers one hook-group row's MethodHook: the replacement and its saved slot,
// both private to the .cpp. HookGroups.cpp puts them in the group tables.
#include "tweak/core/HookTable.h"

// -[NCNotificationListStackDimmingOverlayView backgroundColor], SpringBoardGroup
MethodHook dimmingOverlayBackgroundColorHook();
// -[NCNotificationListStackDimmingOverlayView setBackgroundColor:], SpringBoardGroup
MethodHook dimmingOverlaySetBackgroundColorHook();
// -[NCNotificationViewControllerView configureStackDimmingForTransform:], SpringBoardGroup
MethodHook notificationViewConfigureStackDimmingHook();
