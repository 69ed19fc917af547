#pragma once
// Storing a freshly made (+1) object in an object ivar, which takes its own reference.
#include "platform/runtime/Runtime.h"

namespace device {

inline void setIvarOwned(id self, Ivar ivar, id owned)
{
    object_setIvar(self, ivar, owned);
    objc_release(owned);
}

} // namespace device
