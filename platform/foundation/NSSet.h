#pragma once
// NSSet and NSMutableSet: each object once, compared with hash and isEqual:.
//
// Messages: set, setWithArray: (class); count, containsObject:, allObjects, isEqual:, hash,
// description, copy; mutable only: addObject:, removeObject:.
#include "platform/runtime/Send.h"

#include <initializer_list>

Class NSSetClass();
Class NSMutableSetClass();

// A new, autoreleased immutable set of `objects`.
id NSSetOf(std::initializer_list<id> objects);
bool isNSSet(id object);
