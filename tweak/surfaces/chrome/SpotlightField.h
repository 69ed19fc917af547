#pragma once
// Spotlight's search field and the keyboard backdrop behind it. Not restyled yet: their rows
// pass through to the host.
#include "platform/substrate/Substrate.h"

namespace lumiqa {

inline SavedImp<void(bool)> origUnifiedFieldViewWillAppear; // -[SPUIUnifiedFieldViewController viewWillAppear:]
inline SavedImp<void(bool)> origKeyboardBackdropSetHidden;  // -[UIKBVisualEffectView setHidden:]
inline SavedImp<bool()> origKeyboardBackdropHidden;         // -[UIKBVisualEffectView hidden]
inline SavedImp<void()> origSearchFieldDidMoveToWindow;     // -[SPUITextField didMoveToWindow]

} // namespace lumiqa
