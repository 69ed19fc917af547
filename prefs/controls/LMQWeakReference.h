#pragma once
// A zeroing weak reference packed as a runtime object, so that a class whose state lives in
// run-time instance variables can keep a non-owning pointer (a delegate) in a strong ivar: the
// object it names may go at any time, and the reference then reads as none.
#include "platform/runtime/Send.h"

namespace lumiqa {

// A new reference naming `target` (which may be none), owned by the caller.
Ref<Object> makeWeakReference(id target);

// What the reference names; none once that object has gone, or for no reference.
id weakReferenceTarget(id reference);

} // namespace lumiqa
