#pragma once
// Swipe-action buttons on the pane's section pages: without their coloured background, so that
// only the action's symbol shows.
#include "platform/substrate/Substrate.h"

namespace lumiqa {

// -[UISwipeActionButton setBackgroundColor:]: the colour goes to the host unchanged; on a
// section page the background view is then hidden.
void swipeActionSetBackgroundColor(id self, SEL _cmd, id colour);
inline SavedImp<void(id)> origSwipeActionSetBackgroundColor;

} // namespace lumiqa
