/*
 * Checks the basic value objects (numbers, strings, collections, URLs) by sending them selectors
 * and comparing the plain C++ values that come back. Numbers come first, since the collection
 * tests rely on numbers of different kinds being equal. The formatting test then prints such
 * objects nested in one another, and the URL test covers what is accepted and how it is split.
 * Tests share no objects; each builds its own inside the fixture's autorelease pool.
 */
#include "platform/foundation/NSArray.h"
#include "platform/foundation/NSDictionary.h"
#include "platform/foundation/NSLog.h"
#include "platform/foundation/NSNumber.h"
#include "platform/foundation/NSSet.h"
#include "platform/foundation/NSString.h"
#include "platform/foundation/NSURL.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

namespace {

class Values : public ::testing::Test {
    // A member, so it opens before the test body and closes after it, covering the objects the
    // body creates.
    AutoreleasePool m_pool;
};

TEST_F(Values, NumbersKeepTheirKindAndConvert)
{
    // Conversion to an integer cuts toward zero, so 7.9 gives 7 and -7.9 gives -7. Values out of
    // range stop at the nearest limit and NaN gives 0. The truth value comes from the number
    // itself: 0.25 is true although its integer is 0.
    struct Case {
        id number;
        const char* type;
        long long asInteger;
        double asDouble;
        bool asBool;
    } cases[] = {
        { NSNumberWithBool(true), "c", 1, 1.0, true },
        { NSNumberWithLongLong(-7), "q", -7, -7.0, true },
        { NSNumberWithDouble(7.9), "d", 7, 7.9, true },
        { NSNumberWithDouble(-7.9), "d", -7, -7.9, true },
        { NSNumberWithDouble(0.25), "d", 0, 0.25, true },
        { NSNumberWithDouble(NAN), "d", 0, NAN, true },
        { NSNumberWithDouble(1e300), "d", std::numeric_limits<long long>::max(), 1e300, true },
        { NSNumberWithDouble(-1e300), "d", std::numeric_limits<long long>::min(), -1e300, true },
    };
    for (const Case& c : cases) {
        EXPECT_STREQ(send<const char*()>(c.number, sel("objCType")), c.type);
        EXPECT_EQ(send<long long()>(c.number, sel("longLongValue")), c.asInteger) << c.asDouble;
        const double real = send<double()>(c.number, sel("doubleValue"));
        // NaN never equals itself, so that row needs the second condition.
        EXPECT_TRUE(real == c.asDouble || (std::isnan(real) && std::isnan(c.asDouble)));
        EXPECT_EQ(send<bool()>(c.number, sel("boolValue")), c.asBool) << c.asDouble;
    }
}

TEST_F(Values, EqualValuesAreEqualKeys)
{
    id dictionary = NSMutableDictionaryNew();
    // Stored once under the integer 1, then found through 1.0 and true: equal numbers must act as
    // one key whatever their kind.
    send<void(id, id)>(dictionary, sel("setObject:forKey:"), NSStr("one"), NSNumberWithLongLong(1));
    EXPECT_EQ(NSStringView(send<id(id)>(dictionary, sel("objectForKey:"), NSNumberWithDouble(1.0))), "one");
    EXPECT_EQ(NSStringView(send<id(id)>(dictionary, sel("objectForKey:"), NSNumberWithBool(true))), "one");

    send<void(id, id)>(dictionary, sel("setObject:forKey:"), NSStr("b"), NSStr("key"));
    send<void(id, id)>(dictionary, sel("setObject:forKey:"), NSStr("c"), NSStr("key"));
    // Two keys, the number 1 and "key": setting "key" again replaced its value instead of adding
    // an entry.
    EXPECT_EQ(send<long long()>(dictionary, sel("count")), 2);
    EXPECT_EQ(NSStringView(send<id(id)>(dictionary, sel("objectForKey:"), NSStr("key"))), "c");
    // Takes out the entry added first, so the lookup of "key" afterwards shows that the remaining
    // entry is still found.
    send<void(id)>(dictionary, sel("removeObjectForKey:"), NSNumberWithLongLong(1));
    EXPECT_EQ(send<id(id)>(dictionary, sel("objectForKey:"), NSNumberWithLongLong(1)), nullptr);
    EXPECT_EQ(NSStringView(send<id(id)>(dictionary, sel("objectForKey:"), NSStr("key"))), "c") << "index stays right";

    id copy = send<id()>(dictionary, sel("copy"));
    EXPECT_TRUE(send<bool(id)>(copy, sel("isEqual:"), dictionary));
    EXPECT_FALSE(send<bool(SEL)>(copy, sel("respondsToSelector:"), sel("setObject:forKey:"))) << "copies are immutable";
    // "copy" returns an object the caller owns, so it is released by hand and not left to the
    // pool.
    objc_release(copy);

    // The repeated "a" collapses and order does not count, so both sets hold the same two members.
    EXPECT_TRUE(send<bool(id)>(
        NSSetOf({ NSStr("a"), NSStr("b"), NSStr("a") }), sel("isEqual:"), NSSetOf({ NSStr("b"), NSStr("a") })));
    EXPECT_TRUE(send<bool(id)>(NSArrayOf({ NSStr("a"), NSNumberWithLongLong(2) }), sel("isEqual:"),
        NSArrayOf({ NSStr("a"), NSNumberWithDouble(2) })));
}

TEST_F(Values, FormatsObjectsAndPrintfConversions)
{
    EXPECT_EQ(NSFormat("[+] ID -> %@", NSStr("com.apple.springboard")), "[+] ID -> com.apple.springboard");
    EXPECT_EQ(NSFormat("[+] ID -> %@", static_cast<id>(nullptr)), "[+] ID -> (null)");
    // The width of 5 pads 2.50 with one space, and 1LL << 40 does not fit in 32 bits, so a
    // conversion that read too few would show.
    EXPECT_EQ(NSFormat("%d|%5.2f|%lld|%s|%%|%@", 3, 2.5, 1LL << 40, "txt", NSNumberWithDouble(0.1)),
        "3| 2.50|1099511627776|txt|%|0.1");
    id dictionary = NSMutableDictionaryNew();
    send<void(id, id)>(
        dictionary, sel("setObject:forKey:"), NSArrayOf({ NSStr("a b"), NSNumberWithBool(true) }), NSStr("k"));
    // Each nesting level indents by four more spaces. "a b" is quoted because of its space while
    // the key k is not, and the boolean prints as 1.
    EXPECT_EQ(NSFormat("%@", dictionary), "{\n    k = (\n        \"a b\",\n        1\n    );\n}");
}

TEST_F(Values, URLsAreValidatedAndSplit)
{
    // Refused are the empty string, a space, an escape that is not hex and a bare quote; a scheme
    // without "//" is accepted.
    struct Case {
        const char* text;
        bool valid;
    } cases[] = { { "https://example.org/a?b=c%20d", true }, { "prefs:root=Lumiqa", true }, { "", false },
        { "https://exa mple.org", false }, { "https://x/%zz", false }, { "https://x/\"", false } };
    for (const Case& c : cases)
        EXPECT_EQ(NSURLWithString(c.text) != nullptr, c.valid) << c.text;

    // Has a user, a port and a fragment so that the checks show them left out: the host comes
    // without "user@" and ":8080", the query without "?" and "#top".
    id url = NSURLWithString("https://user@example.org:8080/issues/new?title=x#top");
    EXPECT_EQ(NSStringView(send<id()>(url, sel("scheme"))), "https");
    EXPECT_EQ(NSStringView(send<id()>(url, sel("host"))), "example.org");
    EXPECT_EQ(NSStringView(send<id()>(url, sel("path"))), "/issues/new");
    EXPECT_EQ(NSStringView(send<id()>(url, sel("query"))), "title=x");
}

} // namespace
