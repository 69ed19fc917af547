#include "tweak/surfaces/menus-controlcenter/ContextMenus.h"

namespace {

// -[_UIContextMenuHeaderView didMoveToWindow], SpringBoardGroup.
SavedImp<void()> origSpringBoardMenuHeaderDidMoveToWindow;
void springBoardMenuHeaderDidMoveToWindow(id self, SEL _cmd)
{
    origSpringBoardMenuHeaderDidMoveToWindow(self, _cmd);
}

// -[_UIContextMenuListView didMoveToWindow], SpringBoardGroup.
SavedImp<void()> origSpringBoardMenuListDidMoveToWindow;
void springBoardMenuListDidMoveToWindow(id self, SEL _cmd)
{
    origSpringBoardMenuListDidMoveToWindow(self, _cmd);
}

// -[_UIContextMenuContainerView layoutSubviews], SpringBoardGroup.
SavedImp<void()> origSpringBoardMenuContainerLayoutSubviews;
void springBoardMenuContainerLayoutSubviews(id self, SEL _cmd)
{
    origSpringBoardMenuContainerLayoutSubviews(self, _cmd);
}

// -[_UIContextMenuTitleView setBackgroundMaterialGroupName:], SpringBoardGroup.
SavedImp<void(id)> origSpringBoardMenuTitleSetGroupName;
void springBoardMenuTitleSetGroupName(id self, SEL _cmd, id groupName)
{
    origSpringBoardMenuTitleSetGroupName(self, _cmd, groupName);
}

// -[_UIContextMenuSubmenuTitleView setBackgroundMaterialGroupName:], SpringBoardGroup.
SavedImp<void(id)> origSpringBoardSubmenuTitleSetGroupName;
void springBoardSubmenuTitleSetGroupName(id self, SEL _cmd, id groupName)
{
    origSpringBoardSubmenuTitleSetGroupName(self, _cmd, groupName);
}

// -[_UIContextMenuTitleView setBackgroundMaterialGroupName:], SettingsAppGroup.
SavedImp<void(id)> origSettingsAppMenuTitleSetGroupName;
void settingsAppMenuTitleSetGroupName(id self, SEL _cmd, id groupName)
{
    origSettingsAppMenuTitleSetGroupName(self, _cmd, groupName);
}

// -[_UIContextMenuSubmenuTitleView setBackgroundMaterialGroupName:], SettingsAppGroup.
SavedImp<void(id)> origSettingsAppSubmenuTitleSetGroupName;
void settingsAppSubmenuTitleSetGroupName(id self, SEL _cmd, id groupName)
{
    origSettingsAppSubmenuTitleSetGroupName(self, _cmd, groupName);
}

// -[_UIContextMenuHeaderView didMoveToWindow], SettingsAppGroup.
SavedImp<void()> origSettingsAppMenuHeaderDidMoveToWindow;
void settingsAppMenuHeaderDidMoveToWindow(id self, SEL _cmd)
{
    origSettingsAppMenuHeaderDidMoveToWindow(self, _cmd);
}

// -[_UIContextMenuListView didMoveToWindow], SettingsAppGroup.
SavedImp<void()> origSettingsAppMenuListDidMoveToWindow;
void settingsAppMenuListDidMoveToWindow(id self, SEL _cmd)
{
    origSettingsAppMenuListDidMoveToWindow(self, _cmd);
}

// -[_UIContextMenuContainerView layoutSubviews], SettingsAppGroup.
SavedImp<void()> origSettingsAppMenuContainerLayoutSubviews;
void settingsAppMenuContainerLayoutSubviews(id self, SEL _cmd)
{
    origSettingsAppMenuContainerLayoutSubviews(self, _cmd);
}

// -[_UIContextMenuListView didMoveToWindow], SpotlightGroup.
SavedImp<void()> origSpotlightMenuListDidMoveToWindow;
void spotlightMenuListDidMoveToWindow(id self, SEL _cmd)
{
    origSpotlightMenuListDidMoveToWindow(self, _cmd);
}

// -[_UIContextMenuContainerView layoutSubviews], SpotlightGroup.
SavedImp<void()> origSpotlightMenuContainerLayoutSubviews;
void spotlightMenuContainerLayoutSubviews(id self, SEL _cmd)
{
    origSpotlightMenuContainerLayoutSubviews(self, _cmd);
}

} // namespace

MethodHook springBoardMenuHeaderDidMoveToWindowHook()
{
    return hook(&springBoardMenuHeaderDidMoveToWindow, &origSpringBoardMenuHeaderDidMoveToWindow);
}

MethodHook springBoardMenuListDidMoveToWindowHook()
{
    return hook(&springBoardMenuListDidMoveToWindow, &origSpringBoardMenuListDidMoveToWindow);
}

MethodHook springBoardMenuContainerLayoutSubviewsHook()
{
    return hook(&springBoardMenuContainerLayoutSubviews, &origSpringBoardMenuContainerLayoutSubviews);
}

MethodHook springBoardMenuTitleSetGroupNameHook()
{
    return hook(&springBoardMenuTitleSetGroupName, &origSpringBoardMenuTitleSetGroupName);
}

MethodHook springBoardSubmenuTitleSetGroupNameHook()
{
    return hook(&springBoardSubmenuTitleSetGroupName, &origSpringBoardSubmenuTitleSetGroupName);
}

MethodHook settingsAppMenuTitleSetGroupNameHook()
{
    return hook(&settingsAppMenuTitleSetGroupName, &origSettingsAppMenuTitleSetGroupName);
}

MethodHook settingsAppSubmenuTitleSetGroupNameHook()
{
    return hook(&settingsAppSubmenuTitleSetGroupName, &origSettingsAppSubmenuTitleSetGroupName);
}

MethodHook settingsAppMenuHeaderDidMoveToWindowHook()
{
    return hook(&settingsAppMenuHeaderDidMoveToWindow, &origSettingsAppMenuHeaderDidMoveToWindow);
}

MethodHook settingsAppMenuListDidMoveToWindowHook()
{
    return hook(&settingsAppMenuListDidMoveToWindow, &origSettingsAppMenuListDidMoveToWindow);
}

MethodHook settingsAppMenuContainerLayoutSubviewsHook()
{
    return hook(&settingsAppMenuContainerLayoutSubviews, &origSettingsAppMenuContainerLayoutSubviews);
}

MethodHook spotlightMenuListDidMoveToWindowHook()
{
    return hook(&spotlightMenuListDidMoveToWindow, &origSpotlightMenuListDidMoveToWindow);
}

MethodHook spotlightMenuContainerLayoutSubviewsHook()
{
    return hook(&spotlightMenuContainerLayoutSubviews, &origSpotlightMenuContainerLayoutSubviews);
}
