#pragma once
// The gesture-recogniser messages every view has (see UIGestureRecognizer.h), added to UIView.
#include "platform/runtime/Send.h"

#include <vector>

namespace device {

// Adds addGestureRecognizer:, removeGestureRecognizer:, gestureRecognizers and
// gestureRecognizerShouldBegin: to UIView (once; later calls do nothing).
void installViewGestures();

// The recognisers attached to `view`, in the order they were added.
std::vector<Ref<Object>> gestureRecognizersOf(id view);

} // namespace device
