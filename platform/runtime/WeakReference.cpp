/*
 * Wraps a Weak<Object> in an instance of a runtime class, so that a weak pointer can be stored
 * wherever an object can.
 */
#include "platform/runtime/WeakReference.h"

#include "platform/runtime/ClassTable.h"

namespace {

struct WeakReferenceObject : Object {
    Weak<Object> target;
};

Class weakReferenceClass()
{
    static Class cls = defineClass({
        .name = "LMWeakReference",
        .superclass = objc_getClass("NSObject"),
        .native = nativeLayoutOf<WeakReferenceObject>(),
    });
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
    // The class check has to come before the cast: in an object of another class, `target` would
    // read memory that holds no Weak<Object>.
    return object_isKindOfClass(reference, weakReferenceClass())
        ? static_cast<WeakReferenceObject*>(reference)->target.get()
        : nullptr;
}
