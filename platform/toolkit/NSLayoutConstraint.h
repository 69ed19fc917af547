#pragma once
// NSLayoutConstraint (NSObject subclass): the equality "first item's attribute = second item's
// attribute + constant", or "first item's size = constant" when there is no second item.
//
// Messages: firstItem, secondItem -> id; firstAttribute, secondAttribute -> long (an
// NSLayoutAttribute; the second is NSLayoutAttributeNotAnAttribute for a constant-only size);
// constant -> double and setConstant:; isActive -> bool and setActive: void(bool); class methods
// activateConstraints: and deactivateConstraints: void(id NSArray). Constraints are made by the
// anchors (NSLayoutAnchor.h), inactive.
//
// Ownership: an active constraint is owned by its first item (LayoutConstraints.h lists them),
// and its second item keeps it in a list of its own, so a layout pass finds it from either;
// a constraint refers to both items weakly, so it never keeps a view alive, and a constraint
// whose first item has gone is no longer active. Activation order is kept: each activation
// takes the next number of a process-wide sequence, and the layout pass lets the earlier of
// two conflicting constraints win.
#include "platform/runtime/Send.h"

enum NSLayoutAttribute : long {
    NSLayoutAttributeNotAnAttribute = 0,
    NSLayoutAttributeLeft = 1,
    NSLayoutAttributeRight = 2,
    NSLayoutAttributeTop = 3,
    NSLayoutAttributeBottom = 4,
    NSLayoutAttributeLeading = 5,
    NSLayoutAttributeTrailing = 6,
    NSLayoutAttributeWidth = 7,
    NSLayoutAttributeHeight = 8,
    NSLayoutAttributeCenterX = 9,
    NSLayoutAttributeCenterY = 10,
};

Class NSLayoutConstraintClass();

namespace device {

// A new, inactive, autoreleased constraint. `secondItem` is none (with
// NSLayoutAttributeNotAnAttribute) for a constant-only size. The caller has checked the items
// and attributes (the anchors do).
id makeLayoutConstraint(id firstItem, long firstAttribute, id secondItem, long secondAttribute, double constant);

// The activation number of an active constraint (larger is later), or 0 when it is inactive.
long layoutConstraintActivationOrder(id constraint);

// The attribute's name as it appears in log lines ("leading", "centerX", ...).
const char* layoutAttributeName(long attribute);

} // namespace device
