#pragma once
// NSNumber: a boolean, a 64-bit integer or a double, keeping the kind it was made with.
//
// Messages: numberWithBool:, numberWithInt:, numberWithInteger:, numberWithLongLong:,
// numberWithFloat:, numberWithDouble: (class); boolValue, intValue, integerValue,
// longLongValue, floatValue, doubleValue, objCType ("c", "q" or "d"), isEqual:,
// isEqualToNumber:, hash, description. Integer conversions of a double truncate toward
// zero, saturate at the 64-bit range and give 0 for NaN.
#include "platform/runtime/Send.h"

Class NSNumberClass();

enum class NSNumberKind { Boolean, Integer, Real };

id NSNumberWithBool(bool value);
id NSNumberWithLongLong(long long value);
id NSNumberWithDouble(double value);

bool isNSNumber(id object);
// The kind the number was made with; Integer for no object.
NSNumberKind NSNumberKindOf(id number);
