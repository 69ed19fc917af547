#pragma once
// NSString: immutable UTF-8 text. Made from C++ with NSStr; read back with NSStringView.
//
// Messages: length, UTF8String, isEqualToString:, isEqual:, hash, description, copy,
// stringByAppendingString:, hasPrefix:, hasSuffix:, rangeOfString: (an NSRange in bytes of
// UTF-8, {NSNotFound, 0} when absent), stringByAddingPercentEncodingWithAllowedCharacters:
// (each UTF-8 byte outside the NSCharacterSet as %XX), stringByRemovingPercentEncoding (none
// when an escape is malformed or the bytes are not UTF-8), and the readers of the number at its
// start as Foundation reads it (internal/NumericText.h): boolValue, intValue, integerValue,
// longLongValue, floatValue, doubleValue. So a value written by hand as text ("YES", "15")
// reads as the device reads it.
#include "platform/runtime/Send.h"

#include <string>
#include <string_view>

Class NSStringClass();

// A new, autoreleased string holding `utf8`.
id NSStr(std::string_view utf8);
// A new string with one reference owned by the caller.
Ref<Object> NSStrRef(std::string_view utf8);

// The text of a string object; empty for no object or an object that is not a string.
std::string_view NSStringView(id string);
bool isNSString(id object);
