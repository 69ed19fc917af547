// Attributed strings: attributes over runs, splitting and merging of runs, appending, copies,
// and ranges outside the text.
#include "platform/foundation/CollectionMessages.h"
#include "platform/foundation/NSAttributedString.h"
#include "platform/foundation/NSDictionary.h"
#include "platform/foundation/NSNumber.h"
#include "platform/foundation/NSString.h"
#include "platform/runtime/ObjectMessages.h"

#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

namespace {

class AttributedStrings : public ::testing::Test {
protected:
    // The init result is owned by the caller, so autorelease passes that ownership to m_pool and
    // tests never release the string themselves. Leaving out `attributes` gives a string without
    // attributes, which runsOf reports as a single run valued -1.
    static id mutableOf(const char* text, id attributes = nullptr)
    {
        id made = send<id()>(NSMutableAttributedStringClass(), sel("alloc"));
        return send<id(id, id)>(made, sel("initWithString:attributes:"), NSStr(text), attributes)->autorelease();
    }
    // The parameters run key then value, while setObjectForKey takes the value first, so the two
    // are swapped in the call.
    static id dictionaryOf(id key, id value)
    {
        id dictionary = NSMutableDictionaryNew();
        setObjectForKey(dictionary, value, key);
        return dictionary;
    }
    static id key() { return NSStr("weight"); }

    // Every run as (range, the value under key()), walking by effective ranges.
    static std::vector<std::pair<NSRange, long long>> runsOf(id string)
    {
        // A run without the key is recorded as -1, so tests must store only other numbers under
        // key(). The walk joins nothing itself: two neighbouring runs with equal values that the
        // string reported apart would stay two entries and fail the comparison.
        std::vector<std::pair<NSRange, long long>> runs;
        const unsigned long length = send<unsigned long()>(string, sel("length"));
        // The loop has no step of its own. It jumps to the end of each effective range, so it
        // finishes only if every range reaches past `index`; an empty string gives no runs at all.
        for (unsigned long index = 0; index < length;) {
            // Left unset here because the call below fills it in, including when the character has
            // no such attribute.
            NSRange range;
            id value = send<id(id, unsigned long, NSRange*)>(
                string, sel("attribute:atIndex:effectiveRange:"), key(), index, &range);
            runs.emplace_back(range, value ? longLongValueOf(value) : -1);
            index = NSMaxRange(range);
        }
        return runs;
    }
    using Runs = std::vector<std::pair<NSRange, long long>>;

    // Holds the autoreleased strings, dictionaries and numbers of a test until the fixture is
    // destroyed, so raw ids stay valid for the whole test body.
    AutoreleasePool m_pool;
};

TEST_F(AttributedStrings, KeepTextAndAttributesOverTheWholeString)
{
    id string = NSAttributedStringMake(NSStr("Lumiqa"), dictionaryOf(key(), NSNumberWithLongLong(1)));
    EXPECT_EQ(NSStringView(send<id()>(string, sel("string"))), "Lumiqa");
    EXPECT_EQ(send<unsigned long()>(string, sel("length")), 6u);
    EXPECT_EQ(runsOf(string), (Runs { { NSMakeRange(0, 6), 1 } }));

    NSRange range;
    // Index 5 is the last of the six characters. The range that comes back is still the whole run
    // from 0, not just the part from the index on.
    id attributes = send<id(unsigned long, NSRange*)>(string, sel("attributesAtIndex:effectiveRange:"), 5, &range);
    EXPECT_EQ(countOf(attributes), 1);
    EXPECT_EQ(range, NSMakeRange(0, 6));

    id plain = NSAttributedStringMake(NSStr("x"));
    EXPECT_EQ(runsOf(plain), (Runs { { NSMakeRange(0, 1), -1 } }));
    EXPECT_EQ(send<unsigned long()>(NSAttributedStringMake(NSStr("")), sel("length")), 0u);
}

TEST_F(AttributedStrings, AddingAttributesSplitsRunsAndEqualNeighboursMergeAgain)
{
    id string = mutableOf("abcdefghij");
    // The range covers characters 3 to 6 of ten, which cuts the single plain run into three: 0-2,
    // 3-6 and 7-9.
    send<void(id, id, NSRange)>(
        string, sel("addAttribute:value:range:"), key(), NSNumberWithLongLong(2), NSMakeRange(3, 4));
    EXPECT_EQ(
        runsOf(string), (Runs { { NSMakeRange(0, 3), -1 }, { NSMakeRange(3, 4), 2 }, { NSMakeRange(7, 3), -1 } }));

    // Overlapping the end of the middle run with another value, then covering the rest.
    send<void(id, id, NSRange)>(
        string, sel("addAttribute:value:range:"), key(), NSNumberWithLongLong(3), NSMakeRange(5, 5));
    // The new range starts at 5, so it takes characters 5 and 6 from the middle run, which shrinks
    // from four characters to two, and swallows the plain tail 7-9.
    EXPECT_EQ(runsOf(string), (Runs { { NSMakeRange(0, 3), -1 }, { NSMakeRange(3, 2), 2 }, { NSMakeRange(5, 5), 3 } }));
    send<void(id, id, NSRange)>(
        string, sel("addAttribute:value:range:"), key(), NSNumberWithLongLong(3), NSMakeRange(0, 5));
    // Characters 0-4 now carry a 3 from a different NSNumberWithLongLong call than 5-9, and the
    // result must still be one run of ten.
    EXPECT_EQ(runsOf(string), (Runs { { NSMakeRange(0, 10), 3 } }));

    // Taking the key off the last character splits the merged run again, this time into nine and
    // one.
    send<void(id, NSRange)>(string, sel("removeAttribute:range:"), key(), NSMakeRange(9, 1));
    EXPECT_EQ(runsOf(string), (Runs { { NSMakeRange(0, 9), 3 }, { NSMakeRange(9, 1), -1 } }));

    // Other attributes of a run survive one being added.
    send<void(id, NSRange)>(
        string, sel("addAttributes:range:"), dictionaryOf(NSStr("other"), NSStr("o")), NSMakeRange(0, 10));
    send<void(id, id, NSRange)>(
        string, sel("addAttribute:value:range:"), key(), NSNumberWithLongLong(4), NSMakeRange(0, 2));
    // No effective range is wanted here, and the method accepts null for it. Two entries are
    // expected: "other" from the dictionary and the replaced value 4, which must not count twice.
    id first = send<id(unsigned long, NSRange*)>(string, sel("attributesAtIndex:effectiveRange:"), 0, nullptr);
    EXPECT_EQ(countOf(first), 2);
}

TEST_F(AttributedStrings, AppendingJoinsTextAndRuns)
{
    id string = mutableOf("Lumiqa", dictionaryOf(key(), NSNumberWithLongLong(18)));
    // The newline arrives without attributes and must stay that way: it does not take over the 18
    // of the text before it.
    send<void(id)>(string, sel("appendAttributedString:"), NSAttributedStringMake(NSStr("\n")));
    send<void(id)>(string, sel("appendAttributedString:"),
        NSAttributedStringMake(NSStr("v1"), dictionaryOf(key(), NSNumberWithLongLong(12))));
    EXPECT_EQ(NSStringView(send<id()>(string, sel("string"))), "Lumiqa\nv1");
    EXPECT_EQ(
        runsOf(string), (Runs { { NSMakeRange(0, 6), 18 }, { NSMakeRange(6, 1), -1 }, { NSMakeRange(7, 2), 12 } }));

    // Source and target are the same object, so the append must not read text or runs that it is
    // itself extending. Nine characters become eighteen, and each copied run sits 9 further on: 0,
    // 6 and 7 become 9, 15 and 16.
    send<void(id)>(string, sel("appendAttributedString:"), string);
    EXPECT_EQ(NSStringView(send<id()>(string, sel("string"))), "Lumiqa\nv1Lumiqa\nv1");
    EXPECT_EQ(runsOf(string),
        (Runs { { NSMakeRange(0, 6), 18 }, { NSMakeRange(6, 1), -1 }, { NSMakeRange(7, 2), 12 },
            { NSMakeRange(9, 6), 18 }, { NSMakeRange(15, 1), -1 }, { NSMakeRange(16, 2), 12 } }));
}

TEST_F(AttributedStrings, CopiesAreIndependentAndKeepTheirMutability)
{
    id original = mutableOf("abc");
    // Both copy and mutableCopy return an owned reference, which adopt takes over without adding
    // another.
    Ref<Object> frozen = adopt(send<id()>(original, sel("copy")));
    Ref<Object> thawed = adopt(send<id()>(frozen, sel("mutableCopy")));
    EXPECT_EQ(object_getClass(frozen), NSAttributedStringClass());
    EXPECT_EQ(object_getClass(thawed), NSMutableAttributedStringClass());
    EXPECT_TRUE(isEqual(frozen, original));

    // Only the attributes of the original change, not its text, so the failed equality below shows
    // that isEqual compares attributes too.
    send<void(id, id, NSRange)>(
        original, sel("addAttribute:value:range:"), key(), NSNumberWithLongLong(1), NSMakeRange(0, 1));
    EXPECT_FALSE(isEqual(frozen, original));
    EXPECT_EQ(runsOf(frozen), (Runs { { NSMakeRange(0, 3), -1 } }));
    // The immutable class does not answer the mutating selector at all, rather than accepting the
    // message and ignoring it.
    EXPECT_FALSE(respondsTo(frozen, sel("addAttribute:value:range:")));

    Ref<Object> again = adopt(send<id()>(frozen, sel("copy")));
    EXPECT_EQ(again.get(), frozen.get()); // an immutable string is its own copy
}

TEST_F(AttributedStrings, AttributeNamesAreTheToolkitsStrings)
{
    EXPECT_EQ(NSStringView(NSFontAttributeName()), "NSFont");
    EXPECT_EQ(NSStringView(NSForegroundColorAttributeName()), "NSColor");
    // This compares object pointers: repeated calls must return the same string object.
    EXPECT_EQ(NSFontAttributeName(), NSFontAttributeName());
}

using AttributedStringsDeathTest = AttributedStrings;

// EXPECT_DEATH runs each statement in a child process, so `string` stays unchanged here and every
// check starts from the same three characters. The expected messages are regular expressions,
// hence the escaped braces.
TEST_F(AttributedStringsDeathTest, RangesOutsideTheTextStopTheProcess)
{
    id string = mutableOf("abc");
    // The range starts inside the text but ends at 2 + 2 = 4, beyond length 3, so checking the
    // start alone would let it through.
    EXPECT_DEATH(
        send<void(id, id, NSRange)>(string, sel("addAttribute:value:range:"), key(), NSStr("v"), NSMakeRange(2, 2)),
        "range \\{2, 2\\} out of bounds; string length 3");
    // Index 3 equals the length. It is a valid end of a range but names no character, so it is
    // refused.
    EXPECT_DEATH(send<id(unsigned long, NSRange*)>(string, sel("attributesAtIndex:effectiveRange:"), 3, nullptr),
        "index 3 out of bounds");
    EXPECT_DEATH(send<id(id)>(send<id()>(NSAttributedStringClass(), sel("alloc")), sel("initWithString:"), nullptr),
        "needs a string");
}

} // namespace
