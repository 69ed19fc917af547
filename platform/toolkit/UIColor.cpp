/*
 * Defines the UIColor class at runtime and the plain functions the toolkit reads colours with. A
 * colour object is one of two kinds, told apart by whether its pattern image slot is filled: with
 * an image it is a pattern and its components are not consulted, otherwise the four components are
 * the colour. The class makers allocate, send the matching initialiser and autorelease the result.
 * Named colours are class methods sharing one implementation and one process-wide table. The
 * CGColor is the one thing written after initialisation, as a cache filled on first request.
 */
#include "platform/toolkit/UIColor.h"

#include "platform/foundation/NSString.h"
#include "platform/runtime/ClassTable.h"
#include "platform/runtime/LookedUpOnce.h"
#include "platform/toolkit/CGColor.h"
#include "platform/toolkit/UIImage.h"
#include "platform/toolkit/internal/ColorComponents.h"

#include <cstdio>
#include <functional>
#include <iterator>
#include <unordered_map>

namespace {

// Light-appearance values of the named colours. The label colours are black at full and
// reduced alpha; the system greys and accents are our own choice of plausible values.
constexpr UINamedColor kNamedColors[] = {
    { "clearColor", { 0, 0, 0, 0 } },
    { "whiteColor", { 1, 1, 1, 1 } },
    { "blackColor", { 0, 0, 0, 1 } },
    { "grayColor", { 0.5, 0.5, 0.5, 1 } },
    { "darkGrayColor", { 1.0 / 3, 1.0 / 3, 1.0 / 3, 1 } },
    { "lightGrayColor", { 2.0 / 3, 2.0 / 3, 2.0 / 3, 1 } },
    { "labelColor", { 0, 0, 0, 1 } },
    { "secondaryLabelColor", { 0, 0, 0, 0.6 } },
    { "tertiaryLabelColor", { 0, 0, 0, 0.3 } },
    { "systemBackgroundColor", { 1, 1, 1, 1 } },
    { "secondarySystemBackgroundColor", { 0.95, 0.95, 0.97, 1 } },
    { "systemGrayColor", { 0.56, 0.56, 0.58, 1 } },
    { "systemGray2Color", { 0.68, 0.68, 0.70, 1 } },
    { "systemGray3Color", { 0.78, 0.78, 0.80, 1 } },
    { "systemGreenColor", { 0.2, 0.78, 0.35, 1 } },
    { "systemBlueColor", { 0.0, 0.48, 1.0, 1 } },
    { "systemRedColor", { 1.0, 0.23, 0.19, 1 } },
    { "separatorColor", { 0.24, 0.24, 0.26, 0.29 } },
};

// Handles to the three instance variables. The initialisers go through UIColorClass(), so the
// class is defined before its slots are looked up, and the names here must match those given to
// defineClass.
struct ColorIvars {
    Ivar components = class_getInstanceVariable(UIColorClass(), "_components");
    Ivar cgColor = class_getInstanceVariable(UIColorClass(), "_CGColor");
    Ivar pattern = class_getInstanceVariable(UIColorClass(), "_patternImage");
};

const ColorIvars& ivars() { return lookedUpOnce<ColorIvars>(); }

// Returns a reference into the object itself, so assigning to the result sets the colour in place.
// Read it only for a UIColor, since the slot is that class's own.
device::ColorComponents& componentsOf(id color)
{
    return object_ivarStorage<device::ColorComponents>(color, ivars().components);
}
// Null means an RGB colour. The other methods use this as the test for which kind they hold.
id patternOf(id color) { return object_getIvar(color, ivars().pattern); }

id initRGBA(id self, SEL, double red, double green, double blue, double alpha)
{
    componentsOf(self) = device::ColorComponents { { red, green, blue, alpha } };
    return self;
}

id initWhite(id self, SEL, double white, double alpha)
{
    componentsOf(self) = device::ColorComponents { { white, white, white, alpha } };
    return self;
}

id initCGColor(id self, SEL, id cgColor)
{
    // The components are written straight into the new object's storage, so success needs no
    // further copying.
    if (!CGColorGetRGBA(cgColor, componentsOf(self).rgba)) {
        // A colour needs a CGColor to copy; like alloc/init failing, none is made.
        self->release();
        return nullptr;
    }
    return self;
}

id initPatternImage(id self, SEL, id image)
{
    // The initialiser owns the reference that alloc returned, so a refusal has to release it or
    // the empty object would leak.
    if (!isUIImage(image)) {
        self->release();
        return nullptr;
    }
    object_setIvar(self, ivars().pattern, image);
    return self;
}

id alloc(Class cls) { return send<id()>(cls, SEL_("alloc")); }

id colorWithRGBA(id cls, SEL, double red, double green, double blue, double alpha)
{
    // The message goes to the receiving class, so a subclass gets an instance of itself.
    // Autoreleasing balances alloc, which gives the caller a +0 result.
    return objc_autorelease(send<id(double, double, double, double)>(
        alloc(static_cast<Class>(cls)), SEL_("initWithRed:green:blue:alpha:"), red, green, blue, alpha));
}

id colorWithWhite(id cls, SEL, double white, double alpha)
{
    return objc_autorelease(
        send<id(double, double)>(alloc(static_cast<Class>(cls)), SEL_("initWithWhite:alpha:"), white, alpha));
}

id colorWithPatternImage(id cls, SEL, id image)
{
    return objc_autorelease(send<id(id)>(alloc(static_cast<Class>(cls)), SEL_("initWithPatternImage:"), image));
}

id colorWithCGColor(id cls, SEL, id cgColor)
{
    // A refused CGColor makes the initialiser return null, and objc_autorelease passes null
    // through, so the caller simply gets no colour.
    return objc_autorelease(send<id(id)>(alloc(static_cast<Class>(cls)), SEL_("initWithCGColor:"), cgColor));
}

// One implementation answers every named colour; the selector says which.
id namedColor(id, SEL cmd)
{
    // The shared colours live for the whole process: the table is never destroyed, so no
    // colour is released while the runtime shuts down.
    static const auto* shared = [] {
        // Built on the first request for a named colour. The static initialiser runs once, so
        // later calls only do the lookup.
        auto* made = new std::unordered_map<SEL, id>();
        for (const UINamedColor& entry : kNamedColors) {
            id color = send<id(double, double, double, double)>(alloc(UIColorClass()),
                SEL_("initWithRed:green:blue:alpha:"), entry.rgba[0], entry.rgba[1], entry.rgba[2], entry.rgba[3]);
            // The reference from alloc is handed to the table and never given back, which is what
            // keeps a shared colour alive when callers treat it as +0.
            made->emplace(sel(entry.selector), color);
        }
        return made;
    }();
    // The selector the method was called by is the key, which works because the runtime has one
    // SEL per name.
    auto found = shared->find(cmd);
    return found == shared->end() ? nullptr : found->second;
}

// A pattern has no alpha of its own to replace: the same colour.
id colorWithAlphaComponent(id self, SEL, double alpha)
{
    // Retaining and then autoreleasing gives the same +0 ownership as the newly made colour
    // returned below.
    if (patternOf(self))
        return objc_autorelease(self->retain());
    const double* c = componentsOf(self).rgba;
    // A new object is needed because colours are immutable and may be shared: labelColor at alpha
    // 0.3 gives 0, 0, 0, 0.3 and leaves labelColor opaque. It also starts without a cached
    // CGColor, so the old alpha can't linger there.
    return send<id(double, double, double, double)>(
        object_getClass(self), SEL_("colorWithRed:green:blue:alpha:"), c[0], c[1], c[2], alpha);
}

id cgColor(id self, SEL)
{
    id held = object_getIvar(self, ivars().cgColor);
    if (!held && !patternOf(self)) {
        const double* c = componentsOf(self).rgba;
        Ref<Object> made = adopt(CGColorCreateRGBA(c[0], c[1], c[2], c[3]));
        // The instance variable keeps the CGColor alive once the local reference ends with this
        // block, so the pointer returned below stays valid as long as the colour does.
        object_setIvar(self, ivars().cgColor, made);
        held = made;
    }
    return held;
}

// A pattern is no colour of the RGB space: nothing is written.
bool getRGBA(id self, SEL, double* red, double* green, double* blue, double* alpha)
{
    if (patternOf(self))
        return false;
    const double* c = componentsOf(self).rgba;
    double* out[] = { red, green, blue, alpha };
    for (int i = 0; i < 4; ++i) {
        if (out[i])
            *out[i] = c[i];
    }
    return true;
}

bool colorEqual(id self, SEL, id other)
{
    if (!isUIColor(other))
        return false;
    // Comparing the two images by identity also settles the mixed case: a pattern against an RGB
    // colour compares an image with null and is unequal.
    if (patternOf(self) || patternOf(other))
        return patternOf(self) == patternOf(other);
    const double* x = componentsOf(self).rgba;
    const double* y = componentsOf(other).rgba;
    // The comparison is exact, with no tolerance: a component computed as 0.1 + 0.2 does not equal
    // one given as 0.3.
    return x[0] == y[0] && x[1] == y[1] && x[2] == y[2] && x[3] == y[3];
}

unsigned long colorHash(id self, SEL)
{
    // Equality of patterns is identity of the image, so the hash is taken from the image's pointer
    // and equal patterns hash alike.
    if (id image = patternOf(self))
        return std::hash<id>()(image);
    return device::hashOf(componentsOf(self));
}

id colorDescription(id self, SEL)
{
    if (patternOf(self))
        return NSStr("UIPatternColor");
    const double* c = componentsOf(self).rgba;
    char text[128];
    // %g keeps six significant digits, so a third prints as 0.333333. The text is for reading and
    // can't restore the exact components.
    std::snprintf(text, sizeof text, "UIExtendedSRGBColorSpace %g %g %g %g", c[0], c[1], c[2], c[3]);
    return NSStr(text);
}

// An immutable object can stand for its own copy. The retain gives the caller the +1 reference
// that copy promises.
id colorCopy(id self, SEL) { return self->retain(); }

// The colour makers, then one class method for each named colour.
std::vector<MethodRow> colorClassMethods()
{
    std::vector<MethodRow> methods {
        { "colorWithRed:green:blue:alpha:", colorWithRGBA },
        { "colorWithWhite:alpha:", colorWithWhite },
        { "colorWithCGColor:", colorWithCGColor },
        { "colorWithPatternImage:", colorWithPatternImage },
    };
    // The methods come from the same table as the shared colours, so a row added to kNamedColors
    // gets both its class method and its instance.
    for (const UINamedColor& entry : kNamedColors)
        methods.emplace_back(entry.selector, namedColor);
    return methods;
}

} // namespace

Class UIColorClass()
{
    static Class cls = defineClass({
        .name = "UIColor",
        .superclass = objc_getClass("NSObject"),
        .ivars = { device::colorComponentsIvar(), objectIvar("_CGColor"),
            objectIvar("_patternImage") },
        .methods = {
            { "initWithRed:green:blue:alpha:", initRGBA },
            { "initWithWhite:alpha:", initWhite },
            { "initWithCGColor:", initCGColor },
            { "initWithPatternImage:", initPatternImage },
            { "colorWithAlphaComponent:", colorWithAlphaComponent },
            { "CGColor", cgColor },
            { "getRed:green:blue:alpha:", getRGBA },
            { "isEqual:", colorEqual },
            { "hash", colorHash },
            { "description", colorDescription },
            { "copy", colorCopy },
        },
        .classMethods = colorClassMethods(),
    });
    return cls;
}

id UIColorWithRGBA(double red, double green, double blue, double alpha)
{
    return send<id(double, double, double, double)>(
        UIColorClass(), SEL_("colorWithRed:green:blue:alpha:"), red, green, blue, alpha);
}

bool UIColorGetRGBA(id color, double rgba[4])
{
    // The class check has to come first, because patternOf reads an instance variable that only a
    // UIColor has.
    if (!isUIColor(color) || patternOf(color))
        return false;
    const double* c = componentsOf(color).rgba;
    for (int i = 0; i < 4; ++i)
        rgba[i] = c[i];
    return true;
}

bool isUIColor(id object) { return object_isKindOfClass(object, UIColorClass()); }

// Begin and end form a half-open range: the end pointer is one past the last row and must not be
// read.
const UINamedColor* UINamedColorsBegin() { return std::begin(kNamedColors); }
const UINamedColor* UINamedColorsEnd() { return std::end(kNamedColors); }
