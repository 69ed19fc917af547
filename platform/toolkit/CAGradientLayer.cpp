/*
 * Builds the CAGradientLayer class at run time as a subclass of CALayer and supplies the accessors
 * for its gradient. The five values live in runtime instance variables, reached through handles
 * that are looked up once. The default points are written by init, while the default type is
 * supplied when it is read. The setters store what they are given, without checking it or asking
 * for layout.
 */
#include "platform/toolkit/CAGradientLayer.h"

#include "platform/foundation/Geometry.h"
#include "platform/foundation/NSString.h"
#include "platform/toolkit/CALayer.h"

namespace {

struct Ivars {
    Ivar colors;
    Ivar locations;
    Ivar type; // none reads as "axial"
    Ivar startPoint;
    Ivar endPoint;
};

const Ivars& ivars()
{
    // Looked up by name on first use and then kept. The callers are instance methods, so the class
    // is registered by then; a call from inside the class builder would re-enter its unfinished
    // static.
    static const Ivars found {
        class_getInstanceVariable(CAGradientLayerClass(), "_colors"),
        class_getInstanceVariable(CAGradientLayerClass(), "_locations"),
        class_getInstanceVariable(CAGradientLayerClass(), "_type"),
        class_getInstanceVariable(CAGradientLayerClass(), "_startPoint"),
        class_getInstanceVariable(CAGradientLayerClass(), "_endPoint"),
    };
    return found;
}

id init(id self, SEL _cmd)
{
    // The class named here is this one, not self's own, so an instance of a subclass goes on to
    // CALayer's init instead of coming back to this function.
    self = sendSuper<id()>(CAGradientLayerClass(), self, _cmd);
    if (!self)
        return nullptr;
    object_ivarStorage<CGPoint>(self, ivars().startPoint) = CGPointMake(0.5, 0);
    object_ivarStorage<CGPoint>(self, ivars().endPoint) = CGPointMake(0.5, 1);
    return self;
}

id colors(id self, SEL) { return object_getIvar(self, ivars().colors); }
void setColors(id self, SEL, id colors) { object_setIvar(self, ivars().colors, colors); }
id locations(id self, SEL) { return object_getIvar(self, ivars().locations); }
void setLocations(id self, SEL, id locations) { object_setIvar(self, ivars().locations, locations); }

id type(id self, SEL)
{
    // Leaked on purpose so that the static pointer stays valid for the life of the process.
    // Setting the type to null brings this default back.
    static id axial = NSStrRef("axial").leak();
    id own = object_getIvar(self, ivars().type);
    return own ? own : axial;
}
void setType(id self, SEL, id type) { object_setIvar(self, ivars().type, type); }

CGPoint startPoint(id self, SEL) { return object_ivarStorage<CGPoint>(self, ivars().startPoint); }
void setStartPoint(id self, SEL, CGPoint point) { object_ivarStorage<CGPoint>(self, ivars().startPoint) = point; }
CGPoint endPoint(id self, SEL) { return object_ivarStorage<CGPoint>(self, ivars().endPoint); }
void setEndPoint(id self, SEL, CGPoint point) { object_ivarStorage<CGPoint>(self, ivars().endPoint) = point; }

} // namespace

Class CAGradientLayerClass()
{
    static Class cls = [] {
        Class made = objc_allocateClassPair(CALayerClass(), "CAGradientLayer");
        // The 3 is the alignment as a power of two, so 8 bytes. Instance variables have to be
        // added before the class is registered.
        for (const char* name : { "_colors", "_locations", "_type" })
            class_addIvar(made, name, sizeof(id), 3, "@");
        class_addIvar(made, "_startPoint", sizeof(CGPoint), 3, TypeEncoding<CGPoint>::value);
        class_addIvar(made, "_endPoint", sizeof(CGPoint), 3, TypeEncoding<CGPoint>::value);
        class_addMethod(made, sel("init"), init);
        class_addMethod(made, sel("colors"), colors);
        class_addMethod(made, sel("setColors:"), setColors);
        class_addMethod(made, sel("locations"), locations);
        class_addMethod(made, sel("setLocations:"), setLocations);
        class_addMethod(made, sel("type"), type);
        class_addMethod(made, sel("setType:"), setType);
        class_addMethod(made, sel("startPoint"), startPoint);
        class_addMethod(made, sel("setStartPoint:"), setStartPoint);
        class_addMethod(made, sel("endPoint"), endPoint);
        class_addMethod(made, sel("setEndPoint:"), setEndPoint);
        objc_registerClassPair(made);
        return made;
    }();
    return cls;
}
