#pragma once
// Zeroing weak references kept for objects of run-time classes, whose ivars can hold only plain
// values or strong references. Layout anchors use it for the views they belong to: a view owns
// its anchors, so their pointers back to it must not keep it alive, and must read as none once
// it is gone. (Constraints, a native class, hold their items as Weak references of their own.)
#include "platform/runtime/Object.h"

namespace device {

// Remembers `item` (or none) weakly in slot `slot` of `holder`. The entry lives no longer than
// the holder: once the holder is deallocated it is dropped, and a later object at the same
// address starts with empty slots.
void setWeakItem(id holder, int slot, id item);

// The item in slot `slot` of `holder`, or none when it was never set or has been deallocated.
id weakItem(id holder, int slot);

} // namespace device
