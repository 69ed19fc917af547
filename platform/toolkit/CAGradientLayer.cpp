/*
 * Adds a gradient's settings to CALayer as a runtime subclass. The values live in instance
 * variables, which the accessors reach through handles looked up once and then shared by all
 * instances. Objects and points take different routes: object_getIvar and object_setIvar for the
 * former, typed storage for the latter. Setters just store the value and do not ask for layout.
 */
#include "platform/toolkit/CAGradientLayer.h"

#include "platform/foundation/Geometry.h"
#include "platform/foundation/NSString.h"
#include "platform/runtime/ClassTable.h"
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
    // Filled by position, so the rows must keep the field order of Ivars; swapping two would make
    // one property read another's storage.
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
    // CALayer's init comes first, and its result replaces self before any storage is touched,
    // since an init may return none.
    self = sendSuper<id()>(CAGradientLayerClass(), self, _cmd);
    if (!self)
        return nullptr;
    // The default line runs down the middle, from the top edge (y 0) to the bottom edge (y 1).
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
    // One string shared by all gradient layers and leaked on purpose, so it outlives every caller.
    // The variable itself stays none, so setting the type to none brings "axial" back.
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
    static Class cls = defineClass({
        .name = "CAGradientLayer",
        .superclass = CALayerClass(),
        .ivars = {
            objectIvar("_colors"),
            objectIvar("_locations"),
            objectIvar("_type"),
            scalarIvar<CGPoint>("_startPoint"),
            scalarIvar<CGPoint>("_endPoint"),
        },
        .methods = {
            { "init", init },
            { "colors", colors },
            { "setColors:", setColors },
            { "locations", locations },
            { "setLocations:", setLocations },
            { "type", type },
            { "setType:", setType },
            { "startPoint", startPoint },
            { "setStartPoint:", setStartPoint },
            { "endPoint", endPoint },
            { "setEndPoint:", setEndPoint },
        },
    });
    return cls;
}
