#pragma once
// Pieces the views of a presented context menu share: making their subviews, and the members
// of the two title strips (_UIContextMenuTitleView and _UIContextMenuSubmenuTitleView), which
// each class gets as methods of its own, so that a replacement of one class's method leaves
// the other's alone.
#include "platform/runtime/ClassTable.h"
#include "platform/runtime/Send.h"

namespace device {

// A new view of `cls` with a zero frame (+1).
Ref<Object> makeMenuView(Class cls);

// A new UIVisualEffectView (+1) blurring with the system material, as a menu's backgrounds do.
Ref<Object> makeMenuMaterialView();

// Adds to `cls` (a direct subclass of UIView, not yet registered) the ivars _bgView,
// _titleLabel and _backgroundMaterialGroupName and the messages initWithFrame: (makes the
// background, a UIVisualEffectView, and the label above it), bgView, titleLabel,
// backgroundMaterialGroupName, setBackgroundMaterialGroupName: (copied) and layoutSubviews
// (the background fills the strip, the label sits inset within it).
ClassMembers menuTitleStripMembers();

} // namespace device
