#pragma once
// Strong, non-atomic object properties of the pages, each kept in an ivar "_<name>".
#include "platform/runtime/Send.h"

namespace lumiqa {

// Declares the property `name` of type `declaredType` on `cls` (a class being built) with its
// ivar, getter `name` and setter `set<Name>:`.
void addObjectProperty(Class cls, const char* name, const char* declaredType);

} // namespace lumiqa
