#pragma once
// NSData (bytes) and NSDate (a moment, in seconds since 2001-01-01 UTC): the remaining
// property-list value kinds.
//
// NSData messages: length, isEqual:, hash, description, copy. NSDate messages:
// timeIntervalSinceReferenceDate, isEqual:, hash, description, copy.
#include "platform/runtime/Send.h"

#include <span>
#include <vector>

Class NSDataClass();
Class NSDateClass();

id NSDataWithBytes(std::span<const unsigned char> bytes);
// The bytes of a data object; empty for anything else.
std::span<const unsigned char> NSDataBytes(id data);
bool isNSData(id object);

id NSDateWithTimeIntervalSinceReferenceDate(double seconds);
bool isNSDate(id object);
