#pragma once
// Spotlight's search field and the keyboard backdrop behind it, all following
// "spotlightEffects" at call time: the field's own blur gives way to a glass material view
// with a hairline rim and an inner shadow, and every keyboard backdrop of the process stays
// hidden, so that the keyboard floats over the content.
#include "platform/substrate/Substrate.h"

namespace lumiqa {

// -[SPUIUnifiedFieldViewController viewWillAppear:]: after the host, hides the controller's
// keyboardVisualEffectView.
void unifiedFieldViewWillAppear(id self, SEL _cmd, bool animated);
inline SavedImp<void(bool)> origUnifiedFieldViewWillAppear;

// -[UIKBVisualEffectView setHidden:]: the host is told to hide while the switch is on, else it
// gets the requested value.
void keyboardBackdropSetHidden(id self, SEL _cmd, bool hidden);
inline SavedImp<void(bool)> origKeyboardBackdropSetHidden;

// -[UIKBVisualEffectView hidden]: yes while the switch is on, else the host's answer.
bool keyboardBackdropHidden(id self, SEL _cmd);
inline SavedImp<bool()> origKeyboardBackdropHidden;

// -[SPUITextField didMoveToWindow]: after the host, hides the field's blurView and lays the
// field's overlayGlassView (made once, "modulesBackgroundSheer") directly above it, pinned to
// its edges once (a field moved again keeps its four pins and adds none). A field without a
// blurView keeps its host look.
void searchFieldDidMoveToWindow(id self, SEL _cmd);
inline SavedImp<void()> origSearchFieldDidMoveToWindow;

} // namespace lumiqa
