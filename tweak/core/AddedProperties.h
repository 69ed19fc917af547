#pragma once
// Object properties that the tweak adds to host classes at run time, so that a replaced method
// can keep the glass view it made on the host object and find it again at the next call.
//
// Each added property has its own storage key, a PropertyKey object whose address is the
// identity of the per-object slot. The accessors are instantiated per key: the getter answers
// the stored object (or none) and never creates anything; the setter keeps a strong reference
// and drops the one it replaces. The host object releases the stored object when it is
// deallocated, like any associated object.
#include "platform/runtime/Runtime.h"

namespace lumiqa {

// The identity of one added property's storage. Only its address matters; every property row
// of every hook group has an object of its own.
struct PropertyKey { };

// The two methods an added property installs, with the C++ shapes id(id, SEL) and
// void(id, SEL, id).
struct PropertyAccessors {
    id (*getter)(id self, SEL _cmd) { nullptr };
    void (*setter)(id self, SEL _cmd, id value) { nullptr };
};

namespace added_property_detail {

template<PropertyKey* Key>
id get(id self, SEL)
{
    return objc_getAssociatedObject(self, Key);
}

template<PropertyKey* Key>
void set(id self, SEL, id value)
{
    objc_setAssociatedObject(self, Key, value, OBJC_ASSOCIATION_RETAIN_NONATOMIC);
}

} // namespace added_property_detail

// The accessor pair that stores under `Key`.
template<PropertyKey* Key>
constexpr PropertyAccessors propertyAccessors()
{
    return { &added_property_detail::get<Key>, &added_property_detail::set<Key> };
}

// Declares the property `name` on `cls` with the attributes T@"<declaredType>", & and N, in
// that order, and adds the getter `name` ("@@:") and the setter "set<Name>:" ("v@:@"). A
// method the class already defines keeps the class's own implementation, and a property name
// it already declares keeps its declaration. No class: nothing happens.
void addProperty(Class cls, const char* name, const char* declaredType, PropertyAccessors accessors);

} // namespace lumiqa
