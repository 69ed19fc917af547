#pragma once
// Conversions between the toolkit's C++ child lists and Foundation arrays, for getters such as
// `subviews` and `sublayers` and for walking an array a caller passed in.
#include "platform/runtime/Send.h"

#include <vector>

namespace device {

// A new, autoreleased immutable array of `objects`, in order.
id arrayOfObjects(const std::vector<Ref<Object>>& objects);

// The objects of an NSArray, each retained, in order; empty for no array.
std::vector<Ref<Object>> objectsOfArray(id array);

} // namespace device
