#pragma once
// A zeroing weak reference packed as a runtime object, so that a class whose state lives in
// run-time instance variables can keep a back pointer: the box sits in a strong ivar and
// the object it names may go at any time.
#include "platform/runtime/Send.h"

namespace device {

// A new box naming `target` (which may be none), owned by the caller.
Ref<Object> makeWeakBox(id target);

// What the box names, or none once that object has gone (or for no box).
id weakBoxTarget(id box);

} // namespace device
