#pragma once
// Context menus: the list on glass with rounded corners in place of the host's background and
// shadow, the header and title strips without their own backgrounds, the container's dimming
// blur hidden. One body per replacement, installed in SpringBoard, the Settings app and
// Spotlight, with a slot per group. The Settings app's copy acts whatever "menuEffects" says
// (only the titles follow it) and shades the list's clip view; Spotlight's shades the material.
#include "tweak/core/HookGroup.h"

#include "platform/substrate/Substrate.h"

namespace lumiqa {

// -[_UIContextMenuHeaderView didMoveToWindow]: the header's bgView hidden.
template<HookGroup Group>
void menuHeaderDidMoveToWindow(id self, SEL _cmd);
template<HookGroup Group>
inline SavedImp<void()> origMenuHeaderDidMoveToWindow;

// -[_UIContextMenuListView didMoveToWindow]: a new clip view with the glass material in it,
// behind the list's other subviews, over the host's hidden background.
template<HookGroup Group>
void menuListDidMoveToWindow(id self, SEL _cmd);
template<HookGroup Group>
inline SavedImp<void()> origMenuListDidMoveToWindow;

// -[_UIContextMenuContainerView layoutSubviews]: the container's own visual-effect views hidden.
template<HookGroup Group>
void menuContainerLayoutSubviews(id self, SEL _cmd);
template<HookGroup Group>
inline SavedImp<void()> origMenuContainerLayoutSubviews;

// -[_UIContextMenuTitleView setBackgroundMaterialGroupName:]: bgView hidden while "menuEffects"
// is on, shown while it is off.
template<HookGroup Group>
void menuTitleSetGroupName(id self, SEL _cmd, id groupName);
template<HookGroup Group>
inline SavedImp<void(id)> origMenuTitleSetGroupName;

// -[_UIContextMenuSubmenuTitleView setBackgroundMaterialGroupName:]: as the title view.
template<HookGroup Group>
void submenuTitleSetGroupName(id self, SEL _cmd, id groupName);
template<HookGroup Group>
inline SavedImp<void(id)> origSubmenuTitleSetGroupName;

} // namespace lumiqa
