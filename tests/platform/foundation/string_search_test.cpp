// rangeOfString: finds the first occurrence, in the units NSString's length counts.
#include "platform/foundation/NSArray.h"
#include "platform/foundation/NSRange.h"
#include "platform/foundation/NSString.h"

#include <gtest/gtest.h>

namespace {

TEST(StringSearch, RangeOfStringFindsTheFirstOccurrence)
{
    // Holds the autoreleased objects made while the cases run.
    AutoreleasePool pool;
    const NSRange absent = NSMakeRange(static_cast<unsigned long>(NSNotFound), 0);
    // Positions count the bytes of the UTF-8 text: the accented letter takes two, so in the last
    // case "bar" starts at 6, after 3 + 2 + 1 bytes. Case matters, and an empty sought string
    // counts as absent instead of matching at 0.
    struct Case {
        const char* text;
        const char* sought;
        NSRange expected;
    } cases[] = {
        { "com.apple.springboard", "apple", NSMakeRange(4, 5) },
        { "abcabc", "bc", NSMakeRange(1, 2) },
        { "abc", "abc", NSMakeRange(0, 3) },
        { "abc", "abcd", absent },
        { "abc", "C", absent },
        { "abc", "", absent },
        { "", "a", absent },
        { "caf\xC3\xA9 bar", "bar", NSMakeRange(6, 3) },
    };
    for (const Case& c : cases) {
        const NSRange found = send<NSRange(id)>(NSStr(c.text), SEL_("rangeOfString:"), NSStr(c.sought));
        EXPECT_EQ(found, c.expected) << c.text << " / " << c.sought << ": " << found.location << "," << found.length;
    }
    // A null sought string gives the same answer as one that does not occur.
    EXPECT_EQ(send<NSRange(id)>(NSStr("abc"), SEL_("rangeOfString:"), static_cast<id>(nullptr)), absent);
}

} // namespace
