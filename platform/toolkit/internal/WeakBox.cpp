/*
 * Packs a weak reference into an instance of a class registered on first use, so the box can be
 * stored like an ordinary object.
 */
#include "platform/toolkit/internal/WeakBox.h"

namespace {

struct WeakBoxObject : Object {
    Weak<Object> target;
};

Class weakBoxClass()
{
    static Class cls = [] {
        Class made = objc_allocateNativeClassPair<WeakBoxObject>(objc_getClass("NSObject"), "LMWeakBox");
        objc_registerClassPair(made);
        return made;
    }();
    return cls;
}

} // namespace

namespace device {

Ref<Object> makeWeakBox(id target)
{
    Ref<Object> box = adopt(class_createInstance(weakBoxClass()));
    static_cast<WeakBoxObject*>(box.get())->target = Weak<Object>(target);
    return box;
}

id weakBoxTarget(id box)
{
    // The kind test comes before the cast, so an object of another class reads as no target.
    return object_isKindOfClass(box, weakBoxClass()) ? static_cast<WeakBoxObject*>(box)->target.get() : nullptr;
}

} // namespace device
