#pragma once
// Sends of messages a plist or a page names, which the receiver may not answer, or answer in
// another shape: the runtime would stop the process on either, so these send nothing instead.
#include "platform/runtime/Send.h"

namespace device {

// Whether `receiver`'s class has a method for `selector` of exactly the shape `Shape`.
template<typename Shape>
bool answersInShape(id receiver, SEL selector)
{
    if (!receiver || !selector)
        return false;
    Method method = class_getInstanceMethod(object_getClass(receiver), selector);
    return method && sameSignature(method_getSignature(method), signatureOf<ImpOf<Shape>>());
}

// The value the specifier's target gives through its getter, or none.
inline id readSpecifierValue(id specifier)
{
    id target = send<id()>(specifier, SEL_("target"));
    SEL getter = send<SEL()>(specifier, SEL_("getter"));
    return answersInShape<id(id)>(target, getter) ? send<id(id)>(target, getter, specifier) : nullptr;
}

// Hands `value` to the specifier's target through its setter; false when it has none.
inline bool storeSpecifierValue(id specifier, id value)
{
    id target = send<id()>(specifier, SEL_("target"));
    SEL setter = send<SEL()>(specifier, SEL_("setter"));
    if (!answersInShape<void(id, id)>(target, setter))
        return false;
    send<void(id, id)>(target, setter, value, specifier);
    return true;
}

} // namespace device
