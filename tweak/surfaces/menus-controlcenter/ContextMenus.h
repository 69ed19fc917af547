#pragma once
// Context menus: header, list, container and title views, one replacement per group row.
// Each function answers one hook-group row's MethodHook: the replacement and its saved slot,
// both private to the .cpp. HookGroups.cpp puts them in the group tables.
#include "tweak/core/HookTable.h"

// -[_UIContextMenuHeaderView didMoveToWindow], SpringBoardGroup
MethodHook springBoardMenuHeaderDidMoveToWindowHook();
// -[_UIContextMenuListView didMoveToWindow], SpringBoardGroup
MethodHook springBoardMenuListDidMoveToWindowHook();
// -[_UIContextMenuContainerView layoutSubviews], SpringBoardGroup
MethodHook springBoardMenuContainerLayoutSubviewsHook();
// -[_UIContextMenuTitleView setBackgroundMaterialGroupName:], SpringBoardGroup
MethodHook springBoardMenuTitleSetGroupNameHook();
// -[_UIContextMenuSubmenuTitleView setBackgroundMaterialGroupName:], SpringBoardGroup
MethodHook springBoardSubmenuTitleSetGroupNameHook();
// -[_UIContextMenuTitleView setBackgroundMaterialGroupName:], SettingsAppGroup
MethodHook settingsAppMenuTitleSetGroupNameHook();
// -[_UIContextMenuSubmenuTitleView setBackgroundMaterialGroupName:], SettingsAppGroup
MethodHook settingsAppSubmenuTitleSetGroupNameHook();
// -[_UIContextMenuHeaderView didMoveToWindow], SettingsAppGroup
MethodHook settingsAppMenuHeaderDidMoveToWindowHook();
// -[_UIContextMenuListView didMoveToWindow], SettingsAppGroup
MethodHook settingsAppMenuListDidMoveToWindowHook();
// -[_UIContextMenuContainerView layoutSubviews], SettingsAppGroup
MethodHook settingsAppMenuContainerLayoutSubviewsHook();
// -[_UIContextMenuListView didMoveToWindow], SpotlightGroup
MethodHook spotlightMenuListDidMoveToWindowHook();
// -[_UIContextMenuContainerView layoutSubviews], SpotlightGroup
MethodHook spotlightMenuContainerLayoutSubviewsHook();
