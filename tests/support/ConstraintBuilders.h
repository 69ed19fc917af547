#pragma once
// Making and activating layout constraints in tests, by anchor name:
// equal(view, "topAnchor", other, "bottomAnchor", 8) is view.top = other.bottom + 8.
#include "platform/foundation/NSArray.h"
#include "platform/runtime/Send.h"
#include "platform/toolkit/NSLayoutConstraint.h"

#include <initializer_list>

namespace constraint_builders {

inline id anchor(id view, const char* name) { return send<id()>(view, sel(name)); }

inline id equal(id first, const char* a, id second, const char* b, double constant = 0)
{
    return send<id(id, double)>(
        anchor(first, a), SEL_("constraintEqualToAnchor:constant:"), anchor(second, b), constant);
}

inline id equal(id first, const char* a, double constant)
{
    return send<id(double)>(anchor(first, a), SEL_("constraintEqualToConstant:"), constant);
}

inline void activate(std::initializer_list<id> constraints)
{
    send<void(id)>(NSLayoutConstraintClass(), SEL_("activateConstraints:"), NSArrayOf(constraints));
}

} // namespace constraint_builders
