#pragma once
// Tiny readers the tests share to look at views, layers and objects, all through the messages
// and runtime calls the tweak and the renderer use themselves.
#include "platform/foundation/Geometry.h"
#include "platform/foundation/NSString.h"
#include "platform/runtime/Runtime.h"
#include "platform/runtime/Send.h"

#include <string>
#include <vector>

// The instance variable `name` of `object`'s class chain, read plainly as the tweak's readField
// reads it; nil when there is none.
inline id field(id object, const char* name)
{
    return object_getIvar(object, class_getInstanceVariable(object_getClass(object), name));
}

// Sets the object instance variable `name` to nil, as a host that never made that view leaves it.
inline void clearField(id object, const char* name)
{
    object_setIvar(object, class_getInstanceVariable(object_getClass(object), name), nullptr);
}

inline id layerOf(id view) { return send<id()>(view, SEL_("layer")); }

inline CGRect frameOf(id view) { return send<CGRect()>(view, SEL_("frame")); }

// The subviews of `view`, back to front.
inline std::vector<id> subviewsOf(id view)
{
    std::vector<id> result;
    id subviews = send<id()>(view, SEL_("subviews"));
    for (long long i = 0, count = send<long long()>(subviews, SEL_("count")); i < count; ++i)
        result.push_back(send<id(long long)>(subviews, SEL_("objectAtIndex:"), i));
    return result;
}

// An NSString's characters; "" for nil or anything else.
inline std::string textOf(id string) { return std::string(NSStringView(string)); }
