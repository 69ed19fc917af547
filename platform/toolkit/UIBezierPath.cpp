/*
 * Wraps immutable CGPaths in UIBezierPath objects. Each class constructor makes a +1 CGPath and
 * passes it to wrap, which stores it in the object's single ivar; the instance messages only read
 * that ivar.
 */
#include "platform/toolkit/UIBezierPath.h"

#include "platform/runtime/ClassTable.h"
#include "platform/toolkit/CGPath.h"

namespace {

Ivar pathIvar()
{
    // Looked up on first use, which must come after the class is defined: a call from inside
    // defineClass would re-enter the static in UIBezierPathClass.
    static Ivar ivar = class_getInstanceVariable(UIBezierPathClass(), "_CGPath");
    return ivar;
}

// Wraps a +1 CGPath in a new, autoreleased UIBezierPath of class `cls`.
id wrap(id cls, id ownedPath)
{
    // Takes over the caller's +1 and gives it up on return; from then on the ivar's own reference
    // keeps the path alive.
    Ref<Object> path = adopt(ownedPath);
    // Sent to `cls` rather than to UIBezierPath, so a subclass's constructor answers an instance
    // of the subclass.
    id bezier = send<id()>(send<id()>(cls, SEL_("alloc")), SEL_("init"));
    object_setIvar(bezier, pathIvar(), path);
    return objc_autorelease(bezier);
}

id withRect(id cls, SEL, CGRect rect) { return wrap(cls, CGPathCreateWithRect(rect)); }

id withRoundedRect(id cls, SEL, CGRect rect, double cornerRadius)
{
    return wrap(cls, CGPathCreateWithRoundedRect(rect, cornerRadius));
}

id withOval(id cls, SEL, CGRect rect) { return wrap(cls, CGPathCreateWithEllipseInRect(rect)); }

id cgPath(id self, SEL) { return object_getIvar(self, pathIvar()); }

CGRect bounds(id self, SEL) { return CGPathGetBoundingBox(object_getIvar(self, pathIvar())); }

// The CGPath is immutable and so is this wrapper: a copy may share it.
id copyPath(id self, SEL) { return self->retain(); }

} // namespace

Class UIBezierPathClass()
{
    static Class cls = defineClass({
        .name = "UIBezierPath",
        .superclass = objc_getClass("NSObject"),
        .ivars = { objectIvar("_CGPath") },
        .methods = {
            { "CGPath", cgPath },
            { "bounds", bounds },
            { "copy", copyPath },
        },
        .classMethods = {
            { "bezierPathWithRect:", withRect },
            { "bezierPathWithRoundedRect:cornerRadius:", withRoundedRect },
            { "bezierPathWithOvalInRect:", withOval },
        },
    });
    return cls;
}

id UIBezierPathWithRoundedRect(CGRect rect, double cornerRadius)
{
    return send<id(CGRect, double)>(
        UIBezierPathClass(), SEL_("bezierPathWithRoundedRect:cornerRadius:"), rect, cornerRadius);
}
