#pragma once
// A zeroing weak reference packed as a runtime object, so that a class whose state lives in
// run-time instance variables or associated objects can keep a non-owning pointer (a delegate,
// a target, a back pointer): the reference sits in a strong slot, and the object it names may go
// at any time, after which the reference reads as none.
#include "platform/runtime/Ref.h"

// A new reference naming `target` (which may be none), owned by the caller.
Ref<Object> makeWeakReference(id target);

// What the reference names; none once that object has gone, or for no reference (or an object
// that is not one).
id weakReferenceTarget(id reference);
