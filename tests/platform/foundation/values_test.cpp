/*
 * Checks how value objects convert, compare, print and parse: numbers, text read as numbers,
 * collections, format strings and URLs. Most tests build objects with the constructor helpers,
 * read them back through accessor helpers or direct messages, and compare the answers with plain
 * C++ values. The same numeric accessors are used on numbers and on text, but the rules differ:
 * the number 0.25 is true, while the text "0.5" is false. Equality by value is also what
 * dictionary lookup rests on, so a key may be found through a number of another kind. The tests
 * share no objects.
 */
#include "platform/foundation/CollectionMessages.h"
#include "platform/foundation/NSArray.h"
#include "platform/foundation/NSDictionary.h"
#include "platform/foundation/NSLog.h"
#include "platform/foundation/NSNumber.h"
#include "platform/foundation/NSSet.h"
#include "platform/foundation/NSString.h"
#include "platform/foundation/NSURL.h"
#include "platform/runtime/ObjectMessages.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

namespace {

// The pool lives as long as the fixture, so autoreleased objects can sit unretained in the case
// tables of a test.
class Values : public ::testing::Test {
    AutoreleasePool m_pool;
};

TEST_F(Values, NumbersKeepTheirKindAndConvert)
{
    // Reading a real as an integer cuts towards zero (-7.9 gives -7, not -8), turns NaN into 0 and
    // clamps what does not fit, so 1e300 gives the largest long long. Truth is decided on the real
    // value and not on the integer: 0.25 is true although it reads as 0, and NaN is true as well.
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
        // The type code tells which constructor made the number. It is compared as text, since the
        // pointer itself has no fixed identity.
        EXPECT_STREQ(send<const char*()>(c.number, sel("objCType")), c.type);
        EXPECT_EQ(longLongValueOf(c.number), c.asInteger) << c.asDouble;
        const double real = doubleValueOf(c.number);
        // NaN is not equal to itself, so a NaN row needs the second half of the test.
        EXPECT_TRUE(real == c.asDouble || (std::isnan(real) && std::isnan(c.asDouble)));
        EXPECT_EQ(boolValueOf(c.number), c.asBool) << c.asDouble;
    }
}

// Text read as the device reads a value written by hand ("defaults write ... key YES").
TEST_F(Values, TextReadsTheNumberItBeginsWithAsFoundationDoes)
{
    constexpr long long kMax = std::numeric_limits<long long>::max();
    constexpr long long kMin = std::numeric_limits<long long>::min();
    // Each reading has its own rule. Integers stop at the first character that is not a digit, and
    // reals also take a fraction and an exponent: "-0012.5e1x" reads as -12 and as -125, "1e3" as
    // 1 and as 1000. Truth looks for a leading y or t in either case, or for a digit from 1 to 9
    // after blanks, a sign and zeros, so "0.5" and "0x10" are false. Out of range integers clamp
    // to the limits of the type asked for: "3000000000" fits a long long but gives the largest
    // int.
    struct Case {
        const char* text;
        bool asBool;
        int asInt;
        long long asLongLong;
        double asDouble;
    } cases[] = {
        { "", false, 0, 0, 0 },
        { "abc", false, 0, 0, 0 },
        { "YES", true, 0, 0, 0 },
        { "yes", true, 0, 0, 0 },
        { "true", true, 0, 0, 0 },
        { "T", true, 0, 0, 0 },
        { "NO", false, 0, 0, 0 },
        { "false", false, 0, 0, 0 },
        { "  \t\n 42abc", true, 42, 42, 42 },
        { "+007", true, 7, 7, 7 },
        { "-0012.5e1x", true, -12, -12, -125 },
        { "0.5", false, 0, 0, 0.5 },
        { "-0", false, 0, 0, -0.0 },
        { ".25", false, 0, 0, 0.25 },
        { "2e", true, 2, 2, 2 },
        { "1e3", true, 1, 1, 1000 },
        { "- 5", false, 0, 0, 0 },
        { "+-5", false, 0, 0, 0 },
        { "0x10", false, 0, 0, 0 },
        { "3000000000", true, std::numeric_limits<int>::max(), 3000000000LL, 3e9 },
        { "-3000000000", true, std::numeric_limits<int>::min(), -3000000000LL, -3e9 },
        { "9223372036854775807", true, std::numeric_limits<int>::max(), kMax, 9223372036854775807.0 },
        { "-9223372036854775808", true, std::numeric_limits<int>::min(), kMin, -9223372036854775808.0 },
        { "99999999999999999999", true, std::numeric_limits<int>::max(), kMax, 1e20 },
        { "-99999999999999999999", true, std::numeric_limits<int>::min(), kMin, -1e20 },
        { "1e999", true, 1, 1, HUGE_VAL },
        { "-1e999", true, -1, -1, -HUGE_VAL },
        { "1e-999", true, 1, 1, 0 },
        { "Infinity", false, 0, 0, HUGE_VAL },
        { "-inf", false, 0, 0, -HUGE_VAL },
        { "nan", false, 0, 0, NAN },
    };
    for (const Case& c : cases) {
        // Adds the text of the row to any failure below, which is why these checks carry no
        // message of their own.
        SCOPED_TRACE(c.text);
        id text = NSStr(c.text);
        EXPECT_EQ(boolValueOf(text), c.asBool);
        EXPECT_EQ(send<int()>(text, sel("intValue")), c.asInt);
        // The two integer readings share one expected column, as they must agree on every row.
        EXPECT_EQ(integerValueOf(text), c.asLongLong);
        EXPECT_EQ(longLongValueOf(text), c.asLongLong);
        const double real = doubleValueOf(text);
        // Infinities compare equal to themselves, so only NaN needs the extra test.
        EXPECT_TRUE(real == c.asDouble || (std::isnan(real) && std::isnan(c.asDouble))) << real;
        const float single = floatValueOf(text);
        // The expected value is narrowed first, because a float cannot hold every double: 1e20
        // rounds to a different number as a float and would not match the double itself.
        EXPECT_TRUE(single == static_cast<float>(c.asDouble) || (std::isnan(single) && std::isnan(c.asDouble)))
            << single;
    }
}

TEST_F(Values, EqualValuesAreEqualKeys)
{
    id dictionary = NSMutableDictionaryNew();
    // The helper takes the value before the key, in the order of the message setObject:forKey:.
    // The key here is the integer 1, and the lookups below find it through 1.0 and true.
    setObjectForKey(dictionary, NSStr("one"), NSNumberWithLongLong(1));
    EXPECT_EQ(NSStringView(objectForKey(dictionary, NSNumberWithDouble(1.0))), "one");
    EXPECT_EQ(NSStringView(objectForKey(dictionary, NSNumberWithBool(true))), "one");

    // The second call replaces the value of an equal key, so the dictionary holds two entries: the
    // number and "key".
    setObjectForKey(dictionary, NSStr("b"), NSStr("key"));
    setObjectForKey(dictionary, NSStr("c"), NSStr("key"));
    EXPECT_EQ(countOf(dictionary), 2);
    EXPECT_EQ(NSStringView(objectForKey(dictionary, NSStr("key"))), "c");
    // Removes the entry that was added first, then looks up the later one, which must still be
    // found by its own key.
    send<void(id)>(dictionary, sel("removeObjectForKey:"), NSNumberWithLongLong(1));
    EXPECT_EQ(objectForKey(dictionary, NSNumberWithLongLong(1)), nullptr);
    EXPECT_EQ(NSStringView(objectForKey(dictionary, NSStr("key"))), "c") << "index stays right";

    // "copy" hands the caller a reference to release, unlike the autoreleased objects around it,
    // so the pool does not cover it.
    id copy = send<id()>(dictionary, sel("copy"));
    EXPECT_TRUE(isEqual(copy, dictionary));
    EXPECT_FALSE(respondsTo(copy, sel("setObject:forKey:"))) << "copies are immutable";
    objc_release(copy);

    // A repeated element counts once and order does not matter in a set, so three given elements
    // equal two. Arrays are compared element by element, by value: 2 equals 2.0.
    EXPECT_TRUE(isEqual(NSSetOf({ NSStr("a"), NSStr("b"), NSStr("a") }), NSSetOf({ NSStr("b"), NSStr("a") })));
    EXPECT_TRUE(
        isEqual(NSArrayOf({ NSStr("a"), NSNumberWithLongLong(2) }), NSArrayOf({ NSStr("a"), NSNumberWithDouble(2) })));
}

TEST_F(Values, FormatsObjectsAndPrintfConversions)
{
    EXPECT_EQ(NSFormat("[+] ID -> %@", NSStr("com.apple.springboard")), "[+] ID -> com.apple.springboard");
    EXPECT_EQ(NSFormat("[+] ID -> %@", static_cast<id>(nullptr)), "[+] ID -> (null)");
    // "%5.2f" pads 2.5 to five columns, the shifted value needs more than 32 bits, and "%%" uses
    // up no argument, so the last "%@" still gets the number.
    EXPECT_EQ(NSFormat("%d|%5.2f|%lld|%s|%%|%@", 3, 2.5, 1LL << 40, "txt", NSNumberWithDouble(0.1)),
        "3| 2.50|1099511627776|txt|%|0.1");
    id dictionary = NSMutableDictionaryNew();
    setObjectForKey(dictionary, NSArrayOf({ NSStr("a b"), NSNumberWithBool(true) }), NSStr("k"));
    // Containers print nested, with four more spaces per level. Text with a space is quoted, the
    // plain key is not, and a boolean prints as 1.
    EXPECT_EQ(NSFormat("%@", dictionary), "{\n    k = (\n        \"a b\",\n        1\n    );\n}");
}

TEST_F(Values, URLsAreValidatedAndSplit)
{
    // A scheme without "//" is enough, and %20 is a valid escape. The refused rows are empty text,
    // a raw space, an escape that is not hex and a raw quote.
    struct Case {
        const char* text;
        bool valid;
    } cases[] = { { "https://example.org/a?b=c%20d", true }, { "prefs:root=Lumiqa", true }, { "", false },
        { "https://exa mple.org", false }, { "https://x/%zz", false }, { "https://x/\"", false } };
    for (const Case& c : cases)
        EXPECT_EQ(NSURLWithString(c.text) != nullptr, c.valid) << c.text;

    // User, port and fragment are present so that the parts must be cut exactly: the host has
    // neither "user@" nor ":8080", and the query has neither '?' nor "#top".
    id url = NSURLWithString("https://user@example.org:8080/issues/new?title=x#top");
    EXPECT_EQ(NSStringView(send<id()>(url, sel("scheme"))), "https");
    EXPECT_EQ(NSStringView(send<id()>(url, sel("host"))), "example.org");
    EXPECT_EQ(NSStringView(send<id()>(url, sel("path"))), "/issues/new");
    EXPECT_EQ(NSStringView(send<id()>(url, sel("query"))), "title=x");
}

} // namespace
