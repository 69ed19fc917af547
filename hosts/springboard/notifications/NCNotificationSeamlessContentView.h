#pragma once
// NCNotificationSeamlessContentView: what a notification says, laid on its platter: the app's
// icon (`_iconView`, a UIImageView), its title and message (`_primaryLabel`,
// `_secondaryLabel`) and the small time stamp (`_importantTextLabel`), all UILabels held
// strongly. A UIView subclass.
//
// Its own behaviour: layoutSubviews places the icon on the left, the title and time stamp on
// the first line and the message below, and draws the time stamp through a vibrancy filter
// on its layer.
#include "platform/runtime/Send.h"

Class NCNotificationSeamlessContentViewClass();

// Fills a new content view: the icon `symbolName` on the colour (red, green, blue), the title,
// the message and the time stamp.
void NCNotificationSeamlessContentViewSetContent(id contentView, const char* symbolName, id iconColour,
    const char* title, const char* message, const char* timeStamp);
