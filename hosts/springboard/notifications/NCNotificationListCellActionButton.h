#pragma once
// NCNotificationListCellActionButton: one of the buttons a notification cell shows when it is
// swiped open ("Options", "Clear"). A UIControl subclass holding its background material
// (`_backgroundView`, recipe 1) and its title (`_titleLabel`, a UILabel) strongly.
//
// Messages (beyond UIControl's): backgroundView (the material), _layoutBackgroundView. Its own
// behaviour: layoutSubviews sends _layoutBackgroundView, which sizes the material to the
// button with continuous corners and gives it the host's look (recipe 1, following the
// appearance, weighting 1, the "cellActions" group, no clipping), then centres the title.
#include "platform/runtime/Send.h"

Class NCNotificationListCellActionButtonClass();

void NCNotificationListCellActionButtonSetTitle(id button, const char* title);
