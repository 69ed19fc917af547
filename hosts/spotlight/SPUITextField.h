#pragma once
// SPUITextField: Spotlight's search field. A UITextField subclass (placeholder "Search") that
// draws on a blur of its own: `blurView`, a UIVisualEffectView below its text, held strongly
// and sized to the field's bounds at every layout.
//
// Messages (beyond UITextField's): blurView; didMoveToWindow gives the blur the host's look
// (the thin system material, continuous corners of 10 points) while the field is in a window.
#include "platform/runtime/Send.h"

Class SPUITextFieldClass();
