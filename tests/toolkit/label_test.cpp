// Fonts and labels: the system fonts, a label's defaults, plain and attributed text taking
// each other's place, and the simple text metric behind sizeThatFits: and sizeToFit.
#include "platform/foundation/Geometry.h"
#include "platform/foundation/NSAttributedString.h"
#include "platform/foundation/NSDictionary.h"
#include "platform/foundation/NSString.h"
#include "platform/toolkit/UIColor.h"
#include "platform/toolkit/UIFont.h"
#include "platform/toolkit/UILabel.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

namespace {

class Labels : public ::testing::Test {
protected:
    // The label is autoreleased into m_pool, so tests can hold it as a plain pointer. Its 10 x 10
    // frame at 4, 6 matters to the sizeToFit test, which expects the origin to stay and the size
    // to change.
    static id newLabel()
    {
        return send<id(CGRect)>(
            send<id()>(UILabelClass(), sel("alloc")), sel("initWithFrame:"), CGRectMake(4, 6, 10, 10))
            ->autorelease();
    }
    static id font(double size, double weight)
    {
        return send<id(double, double)>(UIFontClass(), sel("systemFontOfSize:weight:"), size, weight);
    }
    static double pointSize(id font) { return send<double()>(font, sel("pointSize")); }
    // The result is a view and owns no characters, so it is good only while the font's name string
    // lives. The fixture's pool outlasts each use here.
    static std::string_view fontName(id font) { return NSStringView(send<id()>(font, sel("fontName"))); }
    // Offers a size of zero. The tests still expect full widths, so the offered size does not
    // limit the measurement.
    static CGSize fit(id label) { return send<CGSize(CGSize)>(label, sel("sizeThatFits:"), CGSizeZero); }

    AutoreleasePool m_pool;
};

TEST_F(Labels, SystemFontsCarrySizeWeightAndAFaceName)
{
    id regular = send<id(double)>(UIFontClass(), sel("systemFontOfSize:"), 17);
    id bold = send<id(double)>(UIFontClass(), sel("boldSystemFontOfSize:"), 36);
    id semibold = font(18, UIFontWeightSemibold);
    EXPECT_EQ(pointSize(regular), 17);
    EXPECT_EQ(UIFontGetWeight(regular), UIFontWeightRegular);
    EXPECT_EQ(pointSize(bold), 36);
    EXPECT_EQ(UIFontGetWeight(bold), UIFontWeightBold);
    EXPECT_EQ(UIFontGetWeight(semibold), UIFontWeightSemibold);
    EXPECT_EQ(fontName(regular), ".SystemUIFont-Regular");
    EXPECT_EQ(fontName(semibold), ".SystemUIFont-Semibold");
    EXPECT_EQ(NSStringView(send<id()>(bold, sel("familyName"))), kSystemFontFamily);
    // The font from boldSystemFontOfSize: and the one made with an explicit weight are equal by
    // value. The next line changes only the weight, to show that it takes part in the comparison.
    EXPECT_TRUE(send<bool(id)>(bold, sel("isEqual:"), font(36, UIFontWeightBold)));
    EXPECT_FALSE(send<bool(id)>(bold, sel("isEqual:"), font(36, UIFontWeightRegular)));

    id named = send<id(id, double)>(UIFontClass(), sel("fontWithName:size:"), NSStr("Menlo-Bold"), 11);
    EXPECT_EQ(fontName(named), "Menlo-Bold");
    // The family is the part of the face name before the hyphen: "Menlo-Bold" gives "Menlo".
    EXPECT_EQ(NSStringView(send<id()>(named, sel("familyName"))), "Menlo");
    EXPECT_EQ(pointSize(send<id(double)>(named, sel("fontWithSize:"), 20)), 20);
    // A null name and an empty name both give no font, with no fallback to the system font.
    EXPECT_EQ(send<id(id, double)>(UIFontClass(), sel("fontWithName:size:"), nullptr, 11), nullptr);
    EXPECT_EQ(send<id(id, double)>(UIFontClass(), sel("fontWithName:size:"), NSStr(""), 11), nullptr);
}

TEST_F(Labels, StartWithTheSystemFontTheLabelColourOneLineAndNoTouches)
{
    id label = newLabel();
    id defaultFont = send<id()>(label, sel("font"));
    EXPECT_EQ(pointSize(defaultFont), 17);
    EXPECT_EQ(UIFontGetWeight(defaultFont), UIFontWeightRegular);
    // Colours are compared by their four components, so the label may hold a different colour
    // object as long as it looks the same.
    double expected[4], actual[4];
    ASSERT_TRUE(UIColorGetRGBA(send<id()>(UIColorClass(), sel("labelColor")), expected));
    ASSERT_TRUE(UIColorGetRGBA(send<id()>(label, sel("textColor")), actual));
    EXPECT_EQ(std::vector<double>(actual, actual + 4), std::vector<double>(expected, expected + 4));
    EXPECT_EQ(send<long()>(label, sel("textAlignment")), NSTextAlignmentNatural);
    EXPECT_EQ(send<long()>(label, sel("numberOfLines")), 1);
    EXPECT_FALSE(send<bool()>(label, sel("isUserInteractionEnabled")));
    EXPECT_EQ(send<id()>(label, sel("text")), nullptr);
    // With no text set there is no attributed text either; the label does not make up an empty
    // string.
    EXPECT_EQ(send<id()>(label, sel("attributedText")), nullptr);

    // None restores the defaults.
    id green = send<id()>(UIColorClass(), sel("systemGreenColor"));
    send<void(id)>(label, sel("setTextColor:"), green);
    send<void(id)>(label, sel("setFont:"), font(36, UIFontWeightBold));
    // Confirms that the setter took effect, so the return to the default below is a real change.
    EXPECT_EQ(send<id()>(label, sel("textColor")), green);
    send<void(id)>(label, sel("setTextColor:"), nullptr);
    send<void(id)>(label, sel("setFont:"), nullptr);
    ASSERT_TRUE(UIColorGetRGBA(send<id()>(label, sel("textColor")), actual));
    EXPECT_EQ(std::vector<double>(actual, actual + 4), std::vector<double>(expected, expected + 4));
    EXPECT_EQ(pointSize(send<id()>(label, sel("font"))), 17);
}

TEST_F(Labels, PlainAndAttributedTextReplaceEachOther)
{
    id label = newLabel();
    id bold = font(36, UIFontWeightBold);
    send<void(id)>(label, sel("setFont:"), bold);
    send<void(id)>(label, sel("setText:"), NSStr("Lumiqa"));

    // Plain text reads back as attributed text in the label's font and colour.
    id derived = send<id()>(label, sel("attributedText"));
    EXPECT_EQ(NSStringView(send<id()>(derived, sel("string"))), "Lumiqa");
    NSRange range;
    // The font comes back as the same object that was set on the label. The range 0 to 6 shows one
    // run covering the whole of "Lumiqa".
    EXPECT_EQ(send<id(id, unsigned long, NSRange*)>(
                  derived, sel("attribute:atIndex:effectiveRange:"), NSFontAttributeName(), 0, &range),
        bold);
    EXPECT_EQ(range, NSMakeRange(0, 6));
    EXPECT_NE(send<id(id, unsigned long, NSRange*)>(
                  derived, sel("attribute:atIndex:effectiveRange:"), NSForegroundColorAttributeName(), 0, nullptr),
        nullptr);

    // Attributed text is copied, and its string becomes the text.
    id footer = send<id(id)>(
        send<id()>(NSMutableAttributedStringClass(), sel("alloc")), sel("initWithString:"), NSStr("Lumiqa\nv1"))
                    ->autorelease();
    // Only the six letters of the title get a font. Index 6 is the line feed and index 7 the "v",
    // both left without one on purpose.
    send<void(id, id, NSRange)>(footer, sel("addAttribute:value:range:"), NSFontAttributeName(),
        font(18, UIFontWeightSemibold), NSMakeRange(0, 6));
    send<void(id)>(label, sel("setAttributedText:"), footer);
    // Changes the caller's string after it was handed over, across all 9 characters (6 + 1 + 2).
    // If the label shared that string, the checks below would see bold at 36 points.
    send<void(id, id, NSRange)>(
        footer, sel("addAttribute:value:range:"), NSFontAttributeName(), bold, NSMakeRange(0, 9));
    EXPECT_EQ(NSStringView(send<id()>(label, sel("text"))), "Lumiqa\nv1");
    id shown = send<id()>(label, sel("attributedText"));
    EXPECT_NE(shown, footer);
    EXPECT_EQ(pointSize(send<id(id, unsigned long, NSRange*)>(
                  shown, sel("attribute:atIndex:effectiveRange:"), NSFontAttributeName(), 0, nullptr)),
        18);
    // Index 7 has no font of its own, and the label does not fill in its own font for attributed
    // text. A null here also shows that the later change did not leak through.
    EXPECT_EQ(send<id(id, unsigned long, NSRange*)>(
                  shown, sel("attribute:atIndex:effectiveRange:"), NSFontAttributeName(), 7, nullptr),
        nullptr);

    // Plain text again drops the attributes; none clears both.
    send<void(id)>(label, sel("setText:"), NSStr("plain"));
    // The label's own font, set at the start, was kept while attributed text was shown, and
    // applies again to plain text.
    EXPECT_EQ(send<id(id, unsigned long, NSRange*)>(send<id()>(label, sel("attributedText")),
                  sel("attribute:atIndex:effectiveRange:"), NSFontAttributeName(), 0, nullptr),
        bold);
    // Clearing through the attributed setter must empty the plain text as well, since the two
    // stand for one content.
    send<void(id)>(label, sel("setAttributedText:"), nullptr);
    EXPECT_EQ(send<id()>(label, sel("text")), nullptr);
    EXPECT_EQ(send<id()>(label, sel("attributedText")), nullptr);
}

TEST_F(Labels, SizeThatFitsUsesTheSimpleMetric)
{
    // A value of 0 for lines means no limit. Expected sizes are written as products, so the
    // factors can be seen: 0.55 of the point size per character and 1.2 per line.
    struct Case {
        const char* text;
        double pointSize;
        long lines;
        CGSize expected;
    };
    // For "Lumiqa" at 36 points that is 118.8 by 43.2. An empty text measures zero in both
    // directions, not one line high, while the empty middle line of "a\n\nb" counts and gives 3 x
    // 12 = 36.
    const Case cases[] = {
        { "Lumiqa", 36, 1, { 0.55 * 36 * 6, 1.2 * 36 } }, { "", 17, 1, { 0, 0 } },
        { "caf\xc3\xa9", 10, 1, { 0.55 * 10 * 4, 1.2 * 10 } },  // a two-byte letter is one character
        { "ab\ncdef", 10, 0, { 0.55 * 10 * 4, 2 * 1.2 * 10 } }, // the widest line, every line
        { "ab\ncdef", 10, 1, { 0.55 * 10 * 2, 1.2 * 10 } },     // one line kept
        { "a\n\nb", 10, 0, { 0.55 * 10, 3 * 1.2 * 10 } },       // an empty line still has height
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        id label = newLabel();
        send<void(id)>(label, sel("setFont:"), font(c.pointSize, UIFontWeightRegular));
        send<void(long)>(label, sel("setNumberOfLines:"), c.lines);
        send<void(id)>(label, sel("setText:"), NSStr(c.text));
        const CGSize size = fit(label);
        // EXPECT_DOUBLE_EQ allows a few units in the last place, since the label may multiply in
        // another order than the table does.
        EXPECT_DOUBLE_EQ(size.width, c.expected.width);
        EXPECT_DOUBLE_EQ(size.height, c.expected.height);
    }
}

TEST_F(Labels, AttributedTextIsMeasuredInEachRunsFontAndSizeToFitApplies)
{
    // The footer of the root page: a title line at 18 points over a version line at 12.
    id label = newLabel();
    // The default is one line, which would drop the version line from the measurement.
    send<void(long)>(label, sel("setNumberOfLines:"), 2);
    id text = send<id(id)>(
        send<id()>(NSMutableAttributedStringClass(), sel("alloc")), sel("initWithString:"), NSStr("Lumiqa\nv1.0 by me"))
                  ->autorelease();
    send<void(id, id, NSRange)>(text, sel("addAttribute:value:range:"), NSFontAttributeName(),
        font(18, UIFontWeightSemibold), NSMakeRange(0, 6));
    // "v1.0 by me" is 10 characters starting at index 7. The line feed at index 6 belongs to
    // neither range.
    send<void(id, id, NSRange)>(text, sel("addAttribute:value:range:"), NSFontAttributeName(),
        font(12, UIFontWeightRegular), NSMakeRange(7, 10));
    send<void(id)>(label, sel("setAttributedText:"), text);

    const CGSize size = fit(label);
    // The line feed, in the label's own 17-point font, belongs to the first line, whose
    // tallest type stays 18.
    EXPECT_DOUBLE_EQ(size.width, std::max(0.55 * 18 * 6, 0.55 * 12 * 10));
    // 21.6 + 14.4 = 36. Had the 17-point line feed counted towards the second line, that line
    // would be 20.4 high instead of 14.4.
    EXPECT_DOUBLE_EQ(size.height, 1.2 * 18 + 1.2 * 12);

    send<void()>(label, sel("sizeToFit"));
    const CGRect frame = send<CGRect()>(label, sel("frame"));
    // Only the size is replaced: the 10 x 10 frame becomes 66 x 36 and the corner stays where
    // newLabel put it.
    EXPECT_EQ(frame.origin, CGPointMake(4, 6));
    EXPECT_DOUBLE_EQ(frame.size.width, size.width);
    EXPECT_DOUBLE_EQ(frame.size.height, size.height);
}

} // namespace
