#pragma once
// Making and activating layout constraints in tests, by anchor name:
// equal(view, "topAnchor", other, "bottomAnchor", 8) is view.top = other.bottom + 8.
#include "platform/foundation/NSArray.h"
#include "platform/runtime/Send.h"
#include "platform/toolkit/ConstraintMessages.h"
#include "platform/toolkit/NSLayoutConstraint.h"

#include <initializer_list>

namespace constraint_builders {

inline id anchor(id view, const char* name) { return send<id()>(view, sel(name)); }

inline id equal(id first, const char* a, id second, const char* b, double constant = 0)
{
    return constraintEqualToAnchor(anchor(first, a), anchor(second, b), constant);
}

inline id equal(id first, const char* a, double constant)
{
    return constraintEqualToConstant(anchor(first, a), constant);
}

inline void activate(std::initializer_list<id> constraints) { activateConstraints(NSArrayOf(constraints)); }

} // namespace constraint_builders
