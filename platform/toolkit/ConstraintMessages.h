#pragma once
// The layout messages that code everywhere sends: a view's anchors, the constraints made from
// them and their activation, one typed function each. Each is a plain `send` with the method's
// own signature, so replaced methods and hooks see every call.
#include "platform/runtime/Send.h"
#include "platform/toolkit/NSLayoutConstraint.h"

inline id topAnchorOf(id view) { return send<id()>(view, SEL_("topAnchor")); }
inline id bottomAnchorOf(id view) { return send<id()>(view, SEL_("bottomAnchor")); }
inline id leadingAnchorOf(id view) { return send<id()>(view, SEL_("leadingAnchor")); }
inline id trailingAnchorOf(id view) { return send<id()>(view, SEL_("trailingAnchor")); }
inline id widthAnchorOf(id view) { return send<id()>(view, SEL_("widthAnchor")); }
inline id heightAnchorOf(id view) { return send<id()>(view, SEL_("heightAnchor")); }
inline id centerXAnchorOf(id view) { return send<id()>(view, SEL_("centerXAnchor")); }
inline id centerYAnchorOf(id view) { return send<id()>(view, SEL_("centerYAnchor")); }
inline id constraintEqualToAnchor(id anchor, id other)
{
    return send<id(id)>(anchor, SEL_("constraintEqualToAnchor:"), other);
}
inline id constraintEqualToAnchor(id anchor, id other, double constant)
{
    return send<id(id, double)>(anchor, SEL_("constraintEqualToAnchor:constant:"), other, constant);
}
inline id constraintEqualToConstant(id anchor, double constant)
{
    return send<id(double)>(anchor, SEL_("constraintEqualToConstant:"), constant);
}
inline void activateConstraints(id constraints)
{
    send<void(id)>(NSLayoutConstraintClass(), SEL_("activateConstraints:"), constraints);
}
inline void deactivateConstraints(id constraints)
{
    send<void(id)>(NSLayoutConstraintClass(), SEL_("deactivateConstraints:"), constraints);
}
inline void setActive(id constraint, bool active) { send<void(bool)>(constraint, SEL_("setActive:"), active); }
inline long firstAttributeOf(id constraint) { return send<long()>(constraint, SEL_("firstAttribute")); }
inline long secondAttributeOf(id constraint) { return send<long()>(constraint, SEL_("secondAttribute")); }
inline id secondItemOf(id constraint) { return send<id()>(constraint, SEL_("secondItem")); }
inline double constantOf(id constraint) { return send<double()>(constraint, SEL_("constant")); }
inline bool translatesAutoresizingMaskIntoConstraints(id view)
{
    return send<bool()>(view, SEL_("translatesAutoresizingMaskIntoConstraints"));
}
