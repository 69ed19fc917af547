#pragma once
// _UIContextMenuHeaderView: the header above a titled context menu's rows. It owns its
// background and the title strip (_UIContextMenuTitleView) that shows the menu's title.
//
// Messages (beyond UIView's): bgView (the header's background, a UIVisualEffectView), titleView,
// layoutSubviews (both fill the header).
#include "platform/runtime/Send.h"

Class UIContextMenuHeaderViewClass();
