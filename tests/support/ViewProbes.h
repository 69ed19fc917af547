#pragma once
// Tiny readers the tests share to look at views, layers and objects, all through the messages
// and runtime calls the tweak and the renderer use themselves.
#include "platform/foundation/Geometry.h"
#include "platform/foundation/NSString.h"
#include "platform/runtime/Runtime.h"
#include "platform/runtime/Send.h"
#include "platform/toolkit/ViewMessages.h"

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

// An NSString's characters; "" for nil or anything else.
inline std::string textOf(id string) { return std::string(NSStringView(string)); }
