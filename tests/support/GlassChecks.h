#pragma once
// Small readers the home tests share to look at what a replacement left on host views and
// layers, all through messages as the tweak and the renderer see them.
#include "tests/support/ViewProbes.h"

#include "platform/foundation/CollectionMessages.h"
#include "platform/foundation/Geometry.h"
#include "platform/foundation/NSString.h"
#include "platform/materials/MaterialMessages.h"
#include "platform/runtime/Send.h"
#include "platform/toolkit/CGColor.h"
#include "platform/toolkit/ViewMessages.h"

#include <array>
#include <ostream>
#include <string>
#include <vector>

namespace glass {

// A new host view of the class named `className`, autoreleased.
inline id makeView(const char* className, CGRect frame)
{
    return objc_autorelease(
        send<id(CGRect)>(send<id()>(objc_getClass(className), SEL_("alloc")), SEL_("initWithFrame:"), frame));
}

// The shared view probes (ViewProbes.h), also by the names the home tests give them.
using ::layerOf;
using ::subviewsOf;
using ::textOf;

// How many of `view`'s subviews are `child`.
inline long countOf(id view, id child)
{
    long n = 0;
    for (id subview : subviewsOf(view))
        n += subview == child;
    return n;
}

// A CGColor's red, green, blue and alpha; all zero for anything else.
inline std::array<double, 4> rgbaOf(id cgColor)
{
    std::array<double, 4> rgba {};
    CGColorGetRGBA(cgColor, rgba.data());
    return rgba;
}

// The sublayers of `layer` named `name`.
inline long sublayersNamed(id layer, const char* name)
{
    long n = 0;
    id sublayers = send<id()>(layer, SEL_("sublayers"));
    for (long long i = 0, count = countOf(sublayers); i < count; ++i)
        n += NSStringView(send<id()>(objectAtIndex(sublayers, i), SEL_("name"))) == name;
    return n;
}

// A material view's own values, as the host's look or the tweak's retune leaves them.
struct MaterialValues {
    bool inPlaceFiltering;
    bool recipeDynamic;
    long recipe;
    double weighting;
    std::string groupName;
    std::string groupNameBase;
    bool clips;
    bool operator==(const MaterialValues&) const = default;
};

inline std::ostream& operator<<(std::ostream& out, const MaterialValues& v)
{
    return out << "{inPlace " << v.inPlaceFiltering << ", dynamic " << v.recipeDynamic << ", recipe " << v.recipe
               << ", weighting " << v.weighting << ", group '" << v.groupName << "'/'" << v.groupNameBase << "', clips "
               << v.clips << "}";
}

inline MaterialValues valuesOf(id material)
{
    return { isInPlaceFilteringEnabled(material), isRecipeDynamic(material), recipeOf(material), weightingOf(material),
        textOf(groupNameOf(material)), textOf(groupNameBaseOf(material)), clipsToBounds(material) };
}

} // namespace glass
