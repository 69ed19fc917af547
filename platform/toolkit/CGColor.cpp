/*
 * Represents a colour as a runtime object holding four doubles: red, green, blue and alpha. The
 * components are written once, at creation, and a changed alpha means a new object, which is why
 * copies can share the original. The public functions test an argument's class before reading its
 * storage and answer none, false or zero for anything else.
 */
#include "platform/toolkit/CGColor.h"

#include "platform/foundation/NSString.h"
#include "platform/runtime/ClassTable.h"
#include "platform/toolkit/internal/ColorComponents.h"

#include <cstdio>

namespace {

Ivar componentsIvar()
{
    static Ivar ivar = class_getInstanceVariable(CGColorClass(), "_components");
    return ivar;
}

// Does no class check: callers must know that the object is a CGColor.
device::ColorComponents& componentsOf(id color)
{
    return object_ivarStorage<device::ColorComponents>(color, componentsIvar());
}

bool colorEqual(id self, SEL, id other) { return CGColorEqualToColor(self, other); }

// Taken from the same components that isEqual: compares, since equal objects must hash alike.
unsigned long colorHash(id self, SEL) { return device::hashOf(componentsOf(self)); }

id colorDescription(id self, SEL)
{
    const double* c = componentsOf(self).rgba;
    char text[160];
    std::snprintf(text, sizeof text, "<CGColor %p> [%g %g %g %g]", static_cast<void*>(self), c[0], c[1], c[2], c[3]);
    return NSStr(text);
}

// Colours are immutable, so a copy is the colour itself.
id colorCopy(id self, SEL) { return self->retain(); }

} // namespace

Class CGColorClass()
{
    static Class cls = defineClass({
        .name = "CGColor",
        .superclass = objc_getClass("NSObject"),
        .ivars = { device::colorComponentsIvar() },
        .methods = {
            { "isEqual:", colorEqual },
            { "hash", colorHash },
            { "description", colorDescription },
            { "copy", colorCopy },
        },
    });
    return cls;
}

// Components are stored as given, without clamping to 0...1.
id CGColorCreateRGBA(double red, double green, double blue, double alpha)
{
    id color = class_createInstance(CGColorClass());
    componentsOf(color) = device::ColorComponents { { red, green, blue, alpha } };
    return color;
}

id CGColorCreateCopyWithAlpha(id color, double alpha)
{
    if (!isCGColor(color))
        return nullptr;
    const double* c = componentsOf(color).rgba;
    return CGColorCreateRGBA(c[0], c[1], c[2], alpha);
}

bool isCGColor(id object) { return object_isKindOfClass(object, CGColorClass()); }

// On failure the caller's array is left untouched.
bool CGColorGetRGBA(id color, double rgba[4])
{
    if (!isCGColor(color))
        return false;
    const double* c = componentsOf(color).rgba;
    for (int i = 0; i < 4; ++i)
        rgba[i] = c[i];
    return true;
}

// Points into the colour's own storage, so it is valid only while the colour lives.
const double* CGColorGetComponents(id color) { return isCGColor(color) ? componentsOf(color).rgba : nullptr; }

size_t CGColorGetNumberOfComponents(id color) { return isCGColor(color) ? 4 : 0; }

// An object that is not a colour reads as 0, the same as a fully transparent one.
double CGColorGetAlpha(id color) { return isCGColor(color) ? componentsOf(color).rgba[3] : 0; }

// Identity comes first, so two nulls are equal. Otherwise the comparison is exact, without
// tolerance: a red of 0.1 + 0.2 differs from 0.3.
bool CGColorEqualToColor(id a, id b)
{
    if (a == b)
        return true;
    if (!isCGColor(a) || !isCGColor(b))
        return false;
    const double* x = componentsOf(a).rgba;
    const double* y = componentsOf(b).rgba;
    return x[0] == y[0] && x[1] == y[1] && x[2] == y[2] && x[3] == y[3];
}
