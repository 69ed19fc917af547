#pragma once
// Presenting context menus, and finding and answering the one a window shows, for the
// toolkit's own presenters (a button whose menu is its primary action, a context-menu
// interaction) and for tests and the simulator's scripts.
//
// A window shows at most one menu: its _UIContextMenuContainerView (see
// UIContextMenuContainerView.h), a direct subview above the window's others. Presenting one
// configures the menu's views first and only then adds the container to the window, so the
// list hears didMoveToWindow with the window; dismissing takes it out again (a second
// didMoveToWindow, with no window).
#include "platform/foundation/Geometry.h"
#include "platform/runtime/Send.h"

#include <string_view>

namespace device {

// Presents `menu` in the window of `sourceView`, beside `anchor` (a rect in `sourceView`'s
// coordinates), dismissing any menu that window already shows; `interaction` (weakly) and
// `configuration` are kept for the dismissal's delegate call (none for a button's menu).
// Answers the container, held by the window, or none (and presents nothing) when there is no
// menu or the view is in no window.
id presentContextMenu(id menu, id sourceView, CGRect anchor, id interaction, id configuration);

// The container of the menu that `window` shows, or none.
id presentedContextMenuInWindow(id window);

// Taps, through the window's touch delivery, the row titled `title` of the menu `window`
// shows. Answers whether there was such a row and the tap was delivered.
bool tapContextMenuRow(id window, std::string_view title);

} // namespace device
