#pragma once
// The Settings app's bars around the pane. Not restyled yet: their rows pass through to the host.
#include "platform/substrate/Substrate.h"

namespace lumiqa {

inline SavedImp<void()> origBarBackgroundLayoutSubviews; // -[_UIBarBackground layoutSubviews]
inline SavedImp<void()> origBarButtonDidMoveToWindow;    // -[_UIButtonBarButton didMoveToWindow]

} // namespace lumiqa
