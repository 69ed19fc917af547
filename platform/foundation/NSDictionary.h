#pragma once
// NSDictionary and NSMutableDictionary: objects by key, keys compared with hash and isEqual:.
// Keys keep the order they were first set in.
//
// Messages: dictionary, dictionaryWithDictionary: (class); objectForKey:, count, allKeys,
// allValues, isEqual:, hash, description, copy, mutableCopy; mutable only: setObject:forKey:
// (a null object removes the key), removeObjectForKey:, removeAllObjects.
#include "platform/runtime/Send.h"

#include <functional>

Class NSDictionaryClass();
Class NSMutableDictionaryClass();

// A new, empty, autoreleased mutable dictionary.
id NSMutableDictionaryNew();
bool isNSDictionary(id object);

// Calls `visit` with each key and value, in key order.
void NSDictionaryForEach(id dictionary, const std::function<void(id key, id value)>& visit);
