// The URL component character sets and percent encoding of strings through them.
#include "platform/foundation/NSCharacterSet.h"
#include "platform/foundation/NSString.h"

#include <gtest/gtest.h>

#include <string>

namespace {

// GoogleTest builds a new fixture object for each test, so the pool member opens before the test
// body runs and closes after it. The autoreleased objects that the helpers answer can therefore be
// held as plain pointers for the whole of a test.
class URLEncoding : public ::testing::Test {
protected:
    static id set(const char* selector) { return send<id()>(NSCharacterSetClass(), sel(selector)); }
    static id encoded(std::string_view text, id allowed)
    {
        return send<id(id)>(NSStr(text), SEL_("stringByAddingPercentEncodingWithAllowedCharacters:"), allowed);
    }
    static id decoded(std::string_view text)
    {
        return send<id()>(NSStr(text), SEL_("stringByRemovingPercentEncoding"));
    }

private:
    AutoreleasePool m_pool;
};

// Every printable ASCII character that is not a letter or a digit, with the sets that hold it.
TEST_F(URLEncoding, EachComponentSetHoldsExactlyItsCharacters)
{
    // The expected characters must be listed in ascending ASCII order, because the loop below
    // collects members by counting upwards and the result is compared as one string.
    struct Case {
        const char* selector;
        std::string_view punctuation;
    } cases[] = {
        { "URLUserAllowedCharacterSet", "!$&'()*+,-.;=_~" },
        { "URLPasswordAllowedCharacterSet", "!$&'()*+,-.;=_~" },
        { "URLHostAllowedCharacterSet", "!$&'()*+,-.:;=[]_~" },
        { "URLPathAllowedCharacterSet", "!$&'()*+,-./:=@_~" },
        { "URLQueryAllowedCharacterSet", "!$&'()*+,-./:;=?@_~" },
        { "URLFragmentAllowedCharacterSet", "!$&'()*+,-./:;=?@_~" },
    };
    for (const Case& c : cases) {
        id allowed = set(c.selector);
        // Compares pointers: asking twice must answer the same object, not merely two sets with
        // equal contents.
        EXPECT_EQ(allowed, set(c.selector)) << c.selector << " is one set";
        std::string members;
        // Runs far past ASCII so that accented and other non-Latin letters are checked too. A
        // wrong member up there still shows after narrowing to char: 0x0121 would append a second
        // '!' behind the '~', and the strings would differ.
        for (unsigned short character = 0; character < 0x3000; ++character) {
            const bool alphanumeric = (character >= '0' && character <= '9') || (character >= 'A' && character <= 'Z')
                || (character >= 'a' && character <= 'z');
            const bool member = send<bool(unsigned short)>(allowed, SEL_("characterIsMember:"), character);
            if (alphanumeric)
                EXPECT_TRUE(member) << c.selector << " holds " << static_cast<char>(character);
            else if (member)
                members += static_cast<char>(character);
        }
        EXPECT_EQ(members, c.punctuation) << c.selector;
    }
}

TEST_F(URLEncoding, EscapesEveryByteOutsideTheSetInUppercaseHex)
{
    id query = set("URLQueryAllowedCharacterSet");
    // The set is applied to the UTF-8 bytes, not to whole characters, so the two, three and four
    // byte sequences give as many escapes. '%' is outside the set and becomes %25, which keeps the
    // encoding reversible. The row with a zero byte passes its length, since a view made from a
    // plain literal would stop at the zero.
    struct Case {
        std::string_view text;
        std::string_view expected;
    } cases[] = {
        { "", "" },
        { "a=b&c=d/e?f", "a=b&c=d/e?f" },
        { "100%", "100%25" },
        { "a b#c\"d", "a%20b%23c%22d" },
        { "caf\xC3\xA9", "caf%C3%A9" },
        { "\xE2\x82\xAC", "%E2%82%AC" },
        { "\xF0\x9F\x98\x80", "%F0%9F%98%80" },
        { std::string_view("\x7F\x00", 2), "%7F%00" },
        { "[x]|{y}^`\\<>", "%5Bx%5D%7C%7By%7D%5E%60%5C%3C%3E" },
    };
    for (const Case& c : cases)
        EXPECT_EQ(NSStringView(encoded(c.text, query)), c.expected) << c.text;
    // These three depend on the set passed in: ';' is allowed in a query but not in a path, the
    // host set keeps the brackets and colons of an IPv6 literal, and the user set escapes both ':'
    // and '@'.
    EXPECT_EQ(NSStringView(encoded("a;b", set("URLPathAllowedCharacterSet"))), "a%3Bb");
    EXPECT_EQ(NSStringView(encoded("[::1]", set("URLHostAllowedCharacterSet"))), "[::1]");
    EXPECT_EQ(NSStringView(encoded("u:p@h", set("URLUserAllowedCharacterSet"))), "u%3Ap%40h");
}

TEST_F(URLEncoding, RemovingReversesEncodingAndRefusesMalformedInput)
{
    // Decoding is a single pass: "%2525" gives "%25", and the escape that appears in the result is
    // not decoded again. Hex digits of either case are accepted, and '+' stays a plus rather than
    // turning into a space.
    struct Case {
        std::string_view text;
        std::string_view expected;
    } cases[] = {
        { "", "" },
        { "plain", "plain" },
        { "100%25", "100%" },
        { "%2525", "%25" },
        { "caf%C3%A9", "caf\xC3\xA9" },
        { "caf%c3%a9", "caf\xC3\xA9" },
        { "%F0%9F%98%80!", "\xF0\x9F\x98\x80!" },
        { "a+b", "a+b" },
    };
    for (const Case& c : cases) {
        id result = decoded(c.text);
        // An assertion, so that a null answer ends the test before its text is read.
        ASSERT_TRUE(result) << c.text;
        EXPECT_EQ(NSStringView(result), c.expected) << c.text;
    }
    // One bad escape refuses the whole text, with no partial result. In "%%41" the first '%' is
    // followed by '%' and '4', which is not a hex pair, although "%41" alone would be valid.
    const std::string_view malformed[] = {
        "%", "50%", "%2", "%G0", "%2G", "%%41", // escapes cut short or not hex
        "%C3", "%C3%28", "%80", "%C0%AF",       // not UTF-8: a cut or broken sequence, overlong '/'
        "%ED%A0%80", "%F4%90%80%80", "%FF",     // a surrogate, above U+10FFFF, never a UTF-8 byte
    };
    for (std::string_view text : malformed)
        EXPECT_EQ(decoded(text), nullptr) << text;

    // The space, the '%' and both bytes of the accented letter are escaped, while '/' and '?' pass
    // through: "a b/%" becomes "a%20b/%25" on the way.
    const std::string text = "a b/%\xC3\xA9?";
    id query = send<id()>(NSCharacterSetClass(), SEL_("URLQueryAllowedCharacterSet"));
    EXPECT_EQ(NSStringView(send<id()>(encoded(text, query), SEL_("stringByRemovingPercentEncoding"))), text);
}

} // namespace
