#pragma once
// The numbers NSString's readers (boolValue, intValue, integerValue, longLongValue, floatValue,
// doubleValue) find at the start of a text, as Foundation reads them: leading blanks and line
// breaks are skipped, then an optional sign, then digits; whatever follows is ignored, and a
// text that does not begin with a number reads as 0.
#include <string_view>

// True when the text, after blanks, an optional sign and any zeros, goes on with "Y", "y",
// "T", "t" or a digit 1 to 9 ("YES", "true", "1", "+007"); false otherwise ("NO", "0.5", "").
bool textBoolValue(std::string_view text);

// The decimal integer, saturated at the ends of the 64-bit range.
long long textLongLongValue(std::string_view text);

// The decimal integer, saturated at the ends of the 32-bit range.
int textIntValue(std::string_view text);

// The decimal number with an optional fraction and exponent ("-1.5e3"), or "inf", "infinity"
// or "nan" in any case; too large a magnitude reads as an infinity, too small as 0. The
// decimal point is always ".", whatever the locale; hexadecimal is not read.
double textDoubleValue(std::string_view text);
