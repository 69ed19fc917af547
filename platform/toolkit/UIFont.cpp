/*
 * Makes font objects and compares them by value. Fonts are built in makeFont, the one place that
 * writes the ivars; afterwards they are only read, so a changed size means a new object. System
 * fonts get their face name from the weight, while a font asked for by name keeps that name and
 * gets its family from it. Name, size and weight together decide equality, and hash uses a part of
 * them.
 */
#include "platform/toolkit/UIFont.h"

#include "platform/foundation/NSString.h"
#include "platform/runtime/ClassTable.h"
#include "platform/runtime/LookedUpOnce.h"

#include <cmath>
#include <cstdio>
#include <functional>
#include <iterator>
#include <string>

namespace {

struct WeightName {
    double weight;
    const char* name;
};

// Ordered from lightest to heaviest; systemFontName relies on this to settle ties toward the
// lighter face.
constexpr WeightName kWeightNames[] = {
    { UIFontWeightUltraLight, "UltraLight" },
    { UIFontWeightThin, "Thin" },
    { UIFontWeightLight, "Light" },
    { UIFontWeightRegular, "Regular" },
    { UIFontWeightMedium, "Medium" },
    { UIFontWeightSemibold, "Semibold" },
    { UIFontWeightBold, "Bold" },
    { UIFontWeightHeavy, "Heavy" },
    { UIFontWeightBlack, "Black" },
};

// The name of the system font's face nearest to `weight`.
std::string systemFontName(double weight)
{
    const WeightName* nearest = std::begin(kWeightNames);
    for (const WeightName& entry : kWeightNames) {
        // 0.25 is 0.02 from Medium and 0.05 from Semibold, so Medium wins. The comparison is
        // strict, so at -0.2, as far from Light as from Regular, the earlier entry, Light, stays.
        if (std::fabs(entry.weight - weight) < std::fabs(nearest->weight - weight))
            nearest = &entry;
    }
    return std::string(kSystemFontFamily) + "-" + nearest->name;
}

struct FontIvars {
    Ivar name = class_getInstanceVariable(UIFontClass(), "_fontName");
    Ivar family = class_getInstanceVariable(UIFontClass(), "_familyName");
    Ivar size = class_getInstanceVariable(UIFontClass(), "_pointSize");
    Ivar weight = class_getInstanceVariable(UIFontClass(), "_weight");
};

const FontIvars& ivars() { return lookedUpOnce<FontIvars>(); }

double pointSizeOf(id font) { return object_ivarStorage<double>(font, ivars().size); }

id makeFont(Class cls, std::string_view name, std::string_view family, double pointSize, double weight)
{
    // The class is the receiver's, so a message sent to a subclass makes an instance of that
    // subclass.
    id font = class_createInstance(cls);
    object_setIvar(font, ivars().name, NSStr(name));
    object_setIvar(font, ivars().family, NSStr(family));
    object_ivarStorage<double>(font, ivars().size) = pointSize;
    object_ivarStorage<double>(font, ivars().weight) = weight;
    return font->autorelease();
}

id systemFontOfSizeWeight(id cls, SEL, double pointSize, double weight)
{
    return makeFont(static_cast<Class>(cls), systemFontName(weight), kSystemFontFamily, pointSize, weight);
}
id systemFontOfSize(id cls, SEL, double pointSize)
{
    return systemFontOfSizeWeight(cls, nullptr, pointSize, UIFontWeightRegular);
}
id boldSystemFontOfSize(id cls, SEL, double pointSize)
{
    return systemFontOfSizeWeight(cls, nullptr, pointSize, UIFontWeightBold);
}
id fontWithNameSize(id cls, SEL, id name, double pointSize)
{
    std::string_view text = NSStringView(name);
    if (text.empty())
        return nullptr;
    // A face name is "Family-Style"; the family is what comes before the style.
    std::string_view family = text.substr(0, text.find('-'));
    // With no hyphen the family is the whole name, as find gives npos. The style is not turned
    // into a weight: "Sample-Bold" has family "Sample" and weight 0.
    return makeFont(static_cast<Class>(cls), text, family, pointSize, UIFontWeightRegular);
}

double pointSize(id self, SEL) { return pointSizeOf(self); }
id fontName(id self, SEL) { return object_getIvar(self, ivars().name); }
id familyName(id self, SEL) { return object_getIvar(self, ivars().family); }
double lineHeight(id self, SEL) { return 1.2 * pointSizeOf(self); }
id fontWithSize(id self, SEL, double size)
{
    return makeFont(object_getClass(self), NSStringView(fontName(self, nullptr)),
        NSStringView(familyName(self, nullptr)), size, UIFontGetWeight(self));
}
bool isEqual(id self, SEL, id other)
{
    if (self == other)
        return true;
    if (!object_isKindOfClass(other, UIFontClass()))
        return false;
    // The family is left out because equal names give equal families: ".SystemUIFont-Bold" cut at
    // its hyphen is ".SystemUIFont" again. Weight must count, since 0.38 and 0.4 both get the name
    // Bold.
    return NSStringView(fontName(self, nullptr)) == NSStringView(fontName(other, nullptr))
        && pointSizeOf(self) == pointSizeOf(other) && UIFontGetWeight(self) == UIFontGetWeight(other);
}
unsigned long hash(id self, SEL)
{
    // Weight is left out, which still keeps the rule that equal fonts hash alike; fonts that
    // differ only in weight share a hash and isEqual tells them apart.
    return std::hash<std::string_view>()(NSStringView(fontName(self, nullptr)))
        ^ std::hash<double>()(pointSizeOf(self));
}
id description(id self, SEL)
{
    char text[160];
    // The precision argument bounds the name because a string view need not end in a null
    // character. Text past 159 characters is cut off.
    std::snprintf(text, sizeof text, "<UIFont: %p> font-family: \"%.*s\"; font-size: %gpt", static_cast<void*>(self),
        static_cast<int>(NSStringView(fontName(self, nullptr)).size()), NSStringView(fontName(self, nullptr)).data(),
        pointSizeOf(self));
    return NSStr(text);
}

} // namespace

Class UIFontClass()
{
    static Class cls = defineClass({
        .name = "UIFont",
        .superclass = objc_getClass("NSObject"),
        .ivars = {
            objectIvar("_fontName"),
            objectIvar("_familyName"),
            scalarIvar<double>("_pointSize"),
            scalarIvar<double>("_weight"),
        },
        .methods = {
            { "pointSize", pointSize },
            { "fontName", fontName },
            { "familyName", familyName },
            { "lineHeight", lineHeight },
            { "fontWithSize:", fontWithSize },
            { "isEqual:", isEqual },
            { "hash", hash },
            { "description", description },
        },
        .classMethods = {
            { "systemFontOfSize:", systemFontOfSize },
            { "systemFontOfSize:weight:", systemFontOfSizeWeight },
            { "boldSystemFontOfSize:", boldSystemFontOfSize },
            { "fontWithName:size:", fontWithNameSize },
        },
    });
    return cls;
}

id UIFontSystem(double pointSize, double weight)
{
    return systemFontOfSizeWeight(UIFontClass(), nullptr, pointSize, weight);
}

double UIFontGetWeight(id font)
{
    // Anything that is not a font answers 0, the same value as a regular font.
    return object_isKindOfClass(font, UIFontClass()) ? object_ivarStorage<double>(font, ivars().weight) : 0.0;
}
