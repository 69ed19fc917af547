/*
 * Wraps a zeroing weak pointer in a small NSObject subclass, so that holding the wrapper strongly
 * does not keep its target alive.
 */
#include "prefs/controls/LMQWeakReference.h"

namespace lumiqa {

namespace {

struct WeakReferenceObject : Object {
    Weak<Object> target;
};

Class weakReferenceClass()
{
    static Class cls = [] {
        Class made = objc_allocateNativeClassPair<WeakReferenceObject>(objc_getClass("NSObject"), "LMQWeakReference");
        objc_registerClassPair(made);
        return made;
    }();
    return cls;
}

} // namespace

Ref<Object> makeWeakReference(id target)
{
    Ref<Object> reference = adopt(class_createInstance(weakReferenceClass()));
    static_cast<WeakReferenceObject*>(reference.get())->target = Weak<Object>(target);
    return reference;
}

id weakReferenceTarget(id reference)
{
    // The class check guards the cast: an object of another class has no such field, so it gives
    // null instead.
    return object_isKindOfClass(reference, weakReferenceClass())
        ? static_cast<WeakReferenceObject*>(reference)->target.get()
        : nullptr;
}

} // namespace lumiqa
