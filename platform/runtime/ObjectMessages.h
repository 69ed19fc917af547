#pragma once
// The messages every object answers that code everywhere sends, one typed function each, each a
// plain `send` with the method's own signature (so replaced methods and hooks see every call).
#include "platform/runtime/Send.h"

inline bool respondsTo(id object, SEL selector)
{
    return send<bool(SEL)>(object, SEL_("respondsToSelector:"), selector);
}
inline bool isEqual(id object, id other) { return send<bool(id)>(object, SEL_("isEqual:"), other); }
// Whether `object` is of `cls` or a subclass of it; no for no class, as for no object.
inline bool isKindOf(id object, Class cls) { return cls && send<bool(Class)>(object, SEL_("isKindOfClass:"), cls); }
