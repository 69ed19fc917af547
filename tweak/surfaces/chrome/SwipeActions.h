#pragma once
// Swipe-action buttons on the pane's pages. Not restyled yet: the row passes through to the host.
#include "platform/substrate/Substrate.h"

namespace lumiqa {

inline SavedImp<void(id)> origSwipeActionSetBackgroundColor; // -[UISwipeActionButton setBackgroundColor:]

} // namespace lumiqa
