#pragma once
// _UIContextMenuTitleView: the strip that shows a context menu's title, inside the menu's
// header (_UIContextMenuHeaderView). It owns its background and its label.
//
// Messages (beyond UIView's): bgView (the strip's background, a UIVisualEffectView filling it),
// titleLabel, backgroundMaterialGroupName and setBackgroundMaterialGroupName: (the name of the
// material group its background blurs with; the menu sends it while it configures the strip),
// layoutSubviews.
#include "platform/runtime/Send.h"

Class UIContextMenuTitleViewClass();
