#pragma once
// NSRange: a span of a string or sequence, as a start and a length in the units of the
// sequence (for strings, the units NSString's length counts).
#include "platform/runtime/TypeEncoding.h"

struct NSRange {
    unsigned long location { 0 };
    unsigned long length { 0 };
    bool operator==(const NSRange&) const = default;
};

inline constexpr NSRange NSMakeRange(unsigned long location, unsigned long length)
{
    return NSRange { location, length };
}
inline constexpr unsigned long NSMaxRange(NSRange range) { return range.location + range.length; }

LUMIQA_TYPE_ENCODING(NSRange, "{_NSRange=QQ}");
