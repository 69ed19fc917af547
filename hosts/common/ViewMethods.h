#pragma once
// Method bodies for host view classes whose initWithFrame: or layoutSubviews adds one step to
// what their superclass does: the superclass's implementation runs first (looked up from
// `ClassOf`, the class being defined), then `Step` on the view. A class table lists them as
//
//     { "initWithFrame:", host::initWithFrameThen<MRUControlCenterButtonClass, host::addGlowingBackground> },
//
// so that the step reads as what the class adds and each class still answers through its own
// superclass chain.
#include "platform/foundation/Geometry.h"
#include "platform/runtime/Send.h"

namespace host {

template<Class (*ClassOf)(), void (*Step)(id)>
id initWithFrameThen(id self, SEL cmd, CGRect frame)
{
    self = sendSuper<id(CGRect)>(ClassOf(), self, cmd, frame);
    if (self)
        Step(self);
    return self;
}

template<Class (*ClassOf)(), void (*Step)(id)>
void layoutSubviewsThen(id self, SEL cmd)
{
    sendSuper<void()>(ClassOf(), self, cmd);
    Step(self);
}

} // namespace host
