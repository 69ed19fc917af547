#pragma once
// _UIContextMenuGestureRecognizer: the long press a context-menu interaction adds to its view.
// A UILongPressGestureRecognizer that also remembers where its touch came down, so the
// interaction can hand the delegate the pressed location.
//
// Messages (beyond UILongPressGestureRecognizer's): locationInView: CGPoint(id) (where the
// latest touch came down, in that view's coordinates; none: the window's).
#include "platform/runtime/Send.h"

Class UIContextMenuGestureRecognizerClass();
