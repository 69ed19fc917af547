#pragma once
// The interactions every view can carry (UIContextMenuInteraction is one), added to UIView.
//
// Messages added to UIView: addInteraction: (takes it from any other view first; the view holds
// it and sends it willMoveToView: then didMoveToView: with itself), removeInteraction: (an
// interaction of this view: willMoveToView: and didMoveToView: with none, then released),
// interactions (an NSArray, in the order added; empty when there are none).
#include "platform/runtime/Send.h"

namespace device {

// Adds the messages above to UIView (once; later calls do nothing).
void installViewInteractions();

} // namespace device
