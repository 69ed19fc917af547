#pragma once
// Read access to host objects' private fields by name, for members that have no accessor.
#include "platform/runtime/Runtime.h"

namespace lumiqa {

// The object held in the instance variable `name` of `object`, found on the object's run-time
// class or its superclasses. A plain read: no accessor runs and no reference is taken, so the
// result stays valid only while the object keeps it. No object, no such field, or a field that
// holds no object (or is not an object field): none.
id readField(id object, const char* name);

} // namespace lumiqa
