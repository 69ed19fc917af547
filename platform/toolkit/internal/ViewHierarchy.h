#pragma once
// Moving views between superviews and windows: the subview list, the matching order of the
// layers, and the messages a move sends (willMoveToSuperview:, willMoveToWindow:,
// didMoveToWindow, didMoveToSuperview, willRemoveSubview:, didAddSubview:, and the
// appearance calls of view controllers whose views enter or leave a window, and
// tintColorDidChange when the move changes the tint the view inherits).
#include "platform/runtime/Send.h"

namespace device {

// Where a subview goes among its new siblings.
enum class SubviewSlot {
    Top,          // above every sibling (addSubview:)
    AtIndex,      // at `index`, clamped to the sibling count (insertSubview:atIndex:)
    AboveSibling, // directly above `sibling`; on top when `sibling` is not a subview
    BelowSibling, // directly below `sibling`; at the bottom when `sibling` is not a subview
};

// Puts `child` into `parent` at `slot`. A present subview is only reordered (no messages);
// a view from elsewhere is taken from its old superview. A move that would make a view
// contain itself is refused with a log line.
void insertSubview(id parent, id child, SubviewSlot slot, long index = 0, id sibling = nullptr);

// Takes `child` out of its superview; nothing for a view without one.
void removeFromSuperview(id child);

// While one lives, the appearance calls of view moves are held back; when it ends they are
// sent with every viewWill... call before every viewDid... call, each kind in the order of
// the moves. So a controller replacing another hears the device's order: will-disappear,
// will-appear, did-disappear, did-appear. Transitions do not nest.
class AppearanceTransition {
public:
    AppearanceTransition();
    ~AppearanceTransition();
    AppearanceTransition(const AppearanceTransition&) = delete;
    AppearanceTransition& operator=(const AppearanceTransition&) = delete;
};

} // namespace device
