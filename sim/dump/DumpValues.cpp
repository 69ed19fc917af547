/*
 * Converts geometry, colours, paths, text, numbers and filters to the JSON forms the dumps share.
 * Plain structs become arrays of numbers; objects are tested for what they are or respond to, and
 * valueJson and filterJson fall back to the class name.
 */
#include "sim/dump/DumpValues.h"

#include "sim/tree/ObjectReads.h"

#include "platform/foundation/CollectionMessages.h"
#include "platform/foundation/NSNumber.h"
#include "platform/foundation/NSString.h"
#include "platform/toolkit/CGColor.h"
#include "platform/toolkit/CGPath.h"
#include "platform/toolkit/ColorMessages.h"

#include <string>

namespace sim {

nlohmann::json rectJson(const CGRect& rect)
{
    return { rect.origin.x, rect.origin.y, rect.size.width, rect.size.height };
}

nlohmann::json pointJson(const CGPoint& point) { return { point.x, point.y }; }

nlohmann::json sizeJson(const CGSize& size) { return { size.width, size.height }; }

nlohmann::json colourJson(id colour)
{
    if (!colour)
        return nullptr;
    double rgba[4] = { 0, 0, 0, 0 };
    // A CGColor is read directly; other objects are asked for their components if they can give
    // them. A colour that yields none comes out as [0, 0, 0, 0], whereas no colour at all is null.
    if (!CGColorGetRGBA(colour, rgba) && respondsTo(colour, SEL_("getRed:green:blue:alpha:"))) {
        // A failed read may have filled some components, so all four are cleared.
        if (!getRGBA(colour, &rgba[0], &rgba[1], &rgba[2], &rgba[3]))
            rgba[0] = rgba[1] = rgba[2] = rgba[3] = 0;
    }
    return { rgba[0], rgba[1], rgba[2], rgba[3] };
}

nlohmann::json pathJson(id path)
{
    CGPathShape shape;
    // Null tells callers this is no describable path; ChangeDump's describeValue relies on it to
    // move on to valueJson.
    if (!CGPathGetShape(path, &shape))
        return nullptr;
    nlohmann::json described { { "kind", CGPathKindName(shape.kind) }, { "rect", rectJson(shape.rect) } };
    if (shape.kind == CGPathKind::RoundedRect)
        described["cornerRadius"] = shape.cornerRadius;
    return described;
}

nlohmann::json textJson(id string)
{
    // A missing string is null, distinct from an empty one, which is "".
    return string ? nlohmann::json(std::string(NSStringView(string))) : nlohmann::json(nullptr);
}

nlohmann::json valueJson(id value)
{
    if (isNSNumber(value)) {
        // Keeping the kind keeps the JSON type: a boolean is written true, an integer 1 and a real
        // 1.0.
        switch (NSNumberKindOf(value)) {
        case NSNumberKind::Boolean: return boolValueOf(value);
        case NSNumberKind::Integer: return longLongValueOf(value);
        case NSNumberKind::Real: return doubleValueOf(value);
        }
    }
    if (isNSString(value))
        return textJson(value);
    if (isCGColor(value) || respondsTo(value, SEL_("getRed:green:blue:alpha:")))
        return colourJson(value);
    return object_getClassName(value);
}

nlohmann::json filterJson(id filter)
{
    if (isNSString(filter))
        return textJson(filter);
    if (respondsTo(filter, SEL_("name"))) {
        // A name that is not a string is ignored, and the class name is used instead.
        if (id name = send<id()>(filter, SEL_("name")); isNSString(name))
            return textJson(name);
    }
    return object_getClassName(filter);
}

} // namespace sim
