#pragma once
// _UIContextMenuScrollGestureRecognizer: the drag that scrolls a context menu's rows when the
// list is shorter than its rows (see UIContextMenuListView.h). A UIGestureRecognizer that
// begins once the touch has moved up or down (more than sideways) by kMenuScrollStartDistance,
// changes as it moves on and ends as it lifts; a touch that moves sideways first, or lifts
// sooner, fails it, so a tap or a short wobble on a row still chooses the row. Once it begins,
// the touched row hears touchesCancelled (it does not choose itself).
//
// Messages (beyond UIGestureRecognizer's): translation double (how far the touch has moved
// down since it came down, in points; negative: up).
#include "platform/runtime/Send.h"

Class UIContextMenuScrollGestureRecognizerClass();

inline constexpr double kMenuScrollStartDistance = 10;
