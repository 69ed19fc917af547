#pragma once
// The Settings app's navigation bar while a page of the pane is on top: its background turns
// transparent and its back button becomes a round glass button with a back chevron.
#include "platform/substrate/Substrate.h"

namespace lumiqa {

// -[_UIBarBackground layoutSubviews]: alpha 0 while a pane page is on top of the Settings
// app's root navigation, 1 while another page is.
void barBackgroundLayoutSubviews(id self, SEL _cmd);
inline SavedImp<void()> origBarBackgroundLayoutSubviews;

// -[_UIButtonBarButton didMoveToWindow]: a back button under a pane page hides its contents
// and gains a glass back button.
void barButtonDidMoveToWindow(id self, SEL _cmd);
inline SavedImp<void()> origBarButtonDidMoveToWindow;

} // namespace lumiqa
