#pragma once
// Context menus: header, list, container and title views, in all three groups. Not restyled
// yet: their rows pass through to the host, each group with a slot of its own.
#include "tweak/core/HookGroup.h"

#include "platform/substrate/Substrate.h"

namespace lumiqa {

// -[_UIContextMenuHeaderView didMoveToWindow]
template<HookGroup group>
inline SavedImp<void()> origMenuHeaderDidMoveToWindow;
// -[_UIContextMenuListView didMoveToWindow]
template<HookGroup group>
inline SavedImp<void()> origMenuListDidMoveToWindow;
// -[_UIContextMenuContainerView layoutSubviews]
template<HookGroup group>
inline SavedImp<void()> origMenuContainerLayoutSubviews;
// -[_UIContextMenuTitleView setBackgroundMaterialGroupName:]
template<HookGroup group>
inline SavedImp<void(id)> origMenuTitleSetGroupName;
// -[_UIContextMenuSubmenuTitleView setBackgroundMaterialGroupName:]
template<HookGroup group>
inline SavedImp<void(id)> origSubmenuTitleSetGroupName;

} // namespace lumiqa
