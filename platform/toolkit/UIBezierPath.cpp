/*
 * Wraps a CGPath in an Objective-C object. The class constructors each create a path and pass it
 * to one helper, which stores it in the single ivar that the instance methods read. Nothing here
 * changes that ivar afterwards, so copying can hand back the same object.
 */
#include "platform/toolkit/UIBezierPath.h"

#include "platform/toolkit/CGPath.h"

namespace {

Ivar pathIvar()
{
    static Ivar ivar = class_getInstanceVariable(UIBezierPathClass(), "_CGPath");
    return ivar;
}

// Wraps a +1 CGPath in a new, autoreleased UIBezierPath of class `cls`.
id wrap(id cls, id ownedPath)
{
    // Takes over the caller's reference, so callers must pass a path they own and must not release
    // it. That reference ends with this function, and the ivar's keeps the path.
    Ref<Object> path = adopt(ownedPath);
    id bezier = send<id()>(send<id()>(cls, SEL_("alloc")), SEL_("init"));
    object_setIvar(bezier, pathIvar(), path);
    return objc_autorelease(bezier);
}

// The receiving class is passed on, so a subclass gets an instance of its own class.
id withRect(id cls, SEL, CGRect rect) { return wrap(cls, CGPathCreateWithRect(rect)); }

id withRoundedRect(id cls, SEL, CGRect rect, double cornerRadius)
{
    return wrap(cls, CGPathCreateWithRoundedRect(rect, cornerRadius));
}

id withOval(id cls, SEL, CGRect rect) { return wrap(cls, CGPathCreateWithEllipseInRect(rect)); }

// The path is returned without a retain; a caller that needs it longer than the wrapper must
// retain it.
id cgPath(id self, SEL) { return object_getIvar(self, pathIvar()); }

CGRect bounds(id self, SEL) { return CGPathGetBoundingBox(object_getIvar(self, pathIvar())); }

// The CGPath is immutable and so is this wrapper: a copy may share it.
id copyPath(id self, SEL) { return self->retain(); }

} // namespace

Class UIBezierPathClass()
{
    static Class cls = [] {
        Class made = objc_allocateClassPair(objc_getClass("NSObject"), "UIBezierPath");
        class_addIvar(made, "_CGPath", sizeof(id), 3, "@");
        Class meta = object_getClass(made);
        class_addMethod(meta, sel("bezierPathWithRect:"), withRect);
        class_addMethod(meta, sel("bezierPathWithRoundedRect:cornerRadius:"), withRoundedRect);
        class_addMethod(meta, sel("bezierPathWithOvalInRect:"), withOval);
        class_addMethod(made, sel("CGPath"), cgPath);
        class_addMethod(made, sel("bounds"), bounds);
        class_addMethod(made, sel("copy"), copyPath);
        objc_registerClassPair(made);
        return made;
    }();
    return cls;
}

// Goes through the class message, so C++ callers and Objective-C senders get their path by the
// same route.
id UIBezierPathWithRoundedRect(CGRect rect, double cornerRadius)
{
    return send<id(CGRect, double)>(
        UIBezierPathClass(), SEL_("bezierPathWithRoundedRect:cornerRadius:"), rect, cornerRadius);
}
