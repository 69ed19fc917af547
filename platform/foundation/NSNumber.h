#pragma once
// NSNumber: a boolean, a 64-bit integer or a double, keeping the kind it was made with.
//
// Messages: numberWithBool:, numberWithInt:, numberWithInteger:, numberWithLongLong:,
// numberWithUnsignedLongLong:, numberWithFloat:, numberWithDouble: (class); boolValue,
// intValue, integerValue, longLongValue, unsignedLongLongValue, floatValue, doubleValue,
// objCType ("c", "q", "Q" for an unsigned value above the signed range, or "d"), isEqual:,
// isEqualToNumber:, hash, description. Integer conversions of a double truncate toward
// zero, saturate at the 64-bit range and give 0 for NaN; longLongValue of an unsigned value
// above the signed range saturates too, while its description shows it as it is.
#include "platform/runtime/Send.h"

Class NSNumberClass();

enum class NSNumberKind { Boolean, Integer, Real };

id NSNumberWithBool(bool value);
id NSNumberWithLongLong(long long value);
id NSNumberWithUnsignedLongLong(unsigned long long value);
id NSNumberWithDouble(double value);

bool isNSNumber(id object);
// The kind the number was made with; Integer for no object.
NSNumberKind NSNumberKindOf(id number);
