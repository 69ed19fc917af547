#pragma once
// The settings objects a material keeps (a layer's interpolator, its final settings, their base
// settings) are made on the first ask and kept in an object ivar from then on.
#include "platform/runtime/Ref.h"
#include "platform/runtime/Send.h"

namespace device {

// The object in `self`'s ivar `ivar`; when there is none yet, a new instance of `cls`, kept there.
inline id ivarMadeOnFirstUse(id self, Ivar ivar, Class cls)
{
    if (id kept = object_getIvar(self, ivar))
        return kept;
    Ref<Object> made = adopt(send<id()>(cls, SEL_("new")));
    object_setIvar(self, ivar, made);
    return made;
}

} // namespace device
