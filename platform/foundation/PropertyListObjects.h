#pragma once
// Conversion between property-list nodes (libplist) and Foundation objects: dictionaries,
// arrays, strings, numbers (booleans, integers and reals keep their kind), data and dates.
// An unsigned integer above INT64_MAX becomes an unsigned NSNumber ("Q"), which shows its value
// and turns back into the same unsigned node, so a value read and written again is unchanged.
#include "platform/runtime/Send.h"

#include <plist/plist.h>

// A new, autoreleased object for `node`; none for no node or a kind with no object form.
id objectFromPlist(plist_t node);

// A new node the caller frees, or null when `object` (or anything inside it) is not a
// property-list value, or a dictionary has a key that is not a string.
plist_t plistFromObject(id object);
