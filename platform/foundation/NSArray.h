#pragma once
// NSArray and NSMutableArray: objects in order.
//
// Messages: array, arrayWithArray: (class); count, objectAtIndex: (an index out of range
// stops the process, as a range exception would), firstObject, lastObject, containsObject:,
// indexOfObject: (NSNotFound when absent), isEqual:, hash, description, copy, mutableCopy;
// mutable only: addObject:, insertObject:atIndex:, removeObjectAtIndex:, removeObject:,
// removeAllObjects.
//
// Counts and indices of Foundation collections and strings (count, length, objectAtIndex:,
// indexOfObject: ...) are 64-bit `long long` in every message shape.
#include "platform/runtime/Send.h"

#include <initializer_list>
#include <vector>

Class NSArrayClass();
Class NSMutableArrayClass();

inline constexpr long long NSNotFound = 0x7fffffffffffffffLL;

// A new, empty, autoreleased mutable array.
id NSMutableArrayNew();
// A new, autoreleased immutable array of `objects` (none may be null).
id NSArrayOf(std::initializer_list<id> objects);
bool isNSArray(id object);
// The objects of an NSArray (or of anything that answers count and objectAtIndex:), in order and
// not retained: the array keeps them while it lives unchanged. Empty for no array.
std::vector<id> NSArrayObjects(id array);
