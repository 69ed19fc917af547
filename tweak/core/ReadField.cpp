#include "tweak/core/ReadField.h"

namespace lumiqa {

id readField(id object, const char* name)
{
    if (!object)
        return nullptr;
    // object_getIvar answers none for a missing ivar and for one that does not hold an object.
    return object_getIvar(object, class_getInstanceVariable(object_getClass(object), name));
}

} // namespace lumiqa
