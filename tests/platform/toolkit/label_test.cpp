// Fonts and labels: the system fonts, a label's defaults, plain and attributed text taking
// each other's place, and measuring with the text engine: wrapping, line limits, line-break
// modes, the preferred width, sizeToFit.
#include "platform/foundation/Geometry.h"
#include "platform/foundation/NSAttributedString.h"
#include "platform/foundation/NSDictionary.h"
#include "platform/foundation/NSString.h"
#include "platform/runtime/ObjectMessages.h"
#include "platform/toolkit/ColorMessages.h"
#include "platform/toolkit/TextLayout.h"
#include "platform/toolkit/TextMessages.h"
#include "platform/toolkit/UIColor.h"
#include "platform/toolkit/UIFont.h"
#include "platform/toolkit/UILabel.h"
#include "platform/toolkit/ViewMessages.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

namespace {

// The pool is a member, so it lives as long as the fixture object that gtest builds for a single
// test. Autoreleased labels, fonts and strings stay usable to the end of the test body and go when
// the fixture is destroyed. The free function oneLine autoreleases its label too, so it has to be
// called while a fixture is alive.
class Labels : public ::testing::Test {
protected:
    // The origin (4, 6) is not zero, so the sizeToFit test can tell a kept origin from a reset
    // one. alloc hands back an owned reference, and autorelease passes it to the pool, so callers
    // must not release the label.
    static id newLabel()
    {
        return send<id(CGRect)>(
            send<id()>(UILabelClass(), sel("alloc")), sel("initWithFrame:"), CGRectMake(4, 6, 10, 10))
            ->autorelease();
    }
    // The view does not own the characters, so it is compared at once and not stored beyond the
    // font's life.
    static std::string_view fontName(id font) { return NSStringView(send<id()>(font, sel("fontName"))); }
    // With no preferred width set, a zero width means no limit, so this gives the natural size of
    // the text.
    static CGSize fit(id label) { return sizeThatFits(label, CGSizeZero); }

    AutoreleasePool m_pool;
};

TEST_F(Labels, SystemFontsCarrySizeWeightAndAFaceName)
{
    id regular = systemFontOfSize(17);
    id bold = boldSystemFontOfSize(36);
    id semibold = systemFontOfSize(18, UIFontWeightSemibold);
    EXPECT_EQ(pointSizeOf(regular), 17);
    EXPECT_EQ(UIFontGetWeight(regular), UIFontWeightRegular);
    EXPECT_EQ(pointSizeOf(bold), 36);
    EXPECT_EQ(UIFontGetWeight(bold), UIFontWeightBold);
    EXPECT_EQ(UIFontGetWeight(semibold), UIFontWeightSemibold);
    // The face name follows from the weight: the same family ends in Regular or Semibold.
    EXPECT_EQ(fontName(regular), ".SystemUIFont-Regular");
    EXPECT_EQ(fontName(semibold), ".SystemUIFont-Semibold");
    EXPECT_EQ(NSStringView(send<id()>(bold, sel("familyName"))), kSystemFontFamily);
    // Fonts compare by value, so two ways of asking for 36-point bold give equal fonts. The next
    // check changes only the weight, which proves that size alone is not enough.
    EXPECT_TRUE(isEqual(bold, systemFontOfSize(36, UIFontWeightBold)));
    EXPECT_FALSE(isEqual(bold, systemFontOfSize(36, UIFontWeightRegular)));

    // For a named font the family is the part before the hyphen, here "Menlo" out of "Menlo-Bold".
    id named = send<id(id, double)>(UIFontClass(), sel("fontWithName:size:"), NSStr("Menlo-Bold"), 11);
    EXPECT_EQ(fontName(named), "Menlo-Bold");
    EXPECT_EQ(NSStringView(send<id()>(named, sel("familyName"))), "Menlo");
    EXPECT_EQ(pointSizeOf(send<id(double)>(named, sel("fontWithSize:"), 20)), 20);
    // A null name yields no font; it does not fall back to the system font.
    EXPECT_EQ(send<id(id, double)>(UIFontClass(), sel("fontWithName:size:"), nullptr, 11), nullptr);
    EXPECT_EQ(send<id(id, double)>(UIFontClass(), sel("fontWithName:size:"), NSStr(""), 11), nullptr);
}

TEST_F(Labels, StartWithTheSystemFontTheLabelColourOneLineAndNoTouches)
{
    id label = newLabel();
    id defaultFont = fontOf(label);
    EXPECT_EQ(pointSizeOf(defaultFont), 17);
    EXPECT_EQ(UIFontGetWeight(defaultFont), UIFontWeightRegular);
    // The arrays start uninitialised, so a failed read must stop the test before they are
    // compared. Copying them into vectors compares the four numbers, where comparing the arrays
    // themselves would compare addresses.
    double expected[4], actual[4];
    ASSERT_TRUE(UIColorGetRGBA(labelColor(), expected));
    ASSERT_TRUE(UIColorGetRGBA(textColorOf(label), actual));
    EXPECT_EQ(std::vector<double>(actual, actual + 4), std::vector<double>(expected, expected + 4));
    EXPECT_EQ(textAlignmentOf(label), NSTextAlignmentNatural);
    EXPECT_EQ(numberOfLinesOf(label), 1);
    EXPECT_FALSE(isUserInteractionEnabled(label));
    EXPECT_EQ(labelTextOf(label), nullptr);
    EXPECT_EQ(send<id()>(label, sel("attributedText")), nullptr);

    // None restores the defaults.
    id green = send<id()>(UIColorClass(), sel("systemGreenColor"));
    // Colour and font first move away from their defaults, so the later checks show that setting
    // null brought the defaults back, not that they had never changed.
    setTextColor(label, green);
    setFont(label, systemFontOfSize(36, UIFontWeightBold));
    EXPECT_EQ(textColorOf(label), green);
    setTextColor(label, nullptr);
    setFont(label, nullptr);
    ASSERT_TRUE(UIColorGetRGBA(textColorOf(label), actual));
    EXPECT_EQ(std::vector<double>(actual, actual + 4), std::vector<double>(expected, expected + 4));
    EXPECT_EQ(pointSizeOf(fontOf(label)), 17);
}

TEST_F(Labels, PlainAndAttributedTextReplaceEachOther)
{
    id label = newLabel();
    id bold = systemFontOfSize(36, UIFontWeightBold);
    setFont(label, bold);
    setText(label, NSStr("Lumiqa"));

    // Plain text reads back as attributed text in the label's font and colour.
    id derived = send<id()>(label, sel("attributedText"));
    EXPECT_EQ(NSStringView(send<id()>(derived, sel("string"))), "Lumiqa");
    NSRange range;
    // The font comes back as the same object, and its range covers the whole string: six
    // characters from index 0.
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
    // The string has nine characters: the title at 0 to 5, the newline at 6 and "v1" at 7 and 8.
    // Only the title gets a font here.
    send<void(id, id, NSRange)>(footer, sel("addAttribute:value:range:"), NSFontAttributeName(),
        systemFontOfSize(18, UIFontWeightSemibold), NSMakeRange(0, 6));
    setAttributedText(label, footer);
    // The source changes after the label has taken it. If the label shared the object, the checks
    // below would find 36 points at index 0 instead of 18, and a font at index 7 instead of none.
    send<void(id, id, NSRange)>(
        footer, sel("addAttribute:value:range:"), NSFontAttributeName(), bold, NSMakeRange(0, 9));
    EXPECT_EQ(NSStringView(labelTextOf(label)), "Lumiqa\nv1");
    id shown = send<id()>(label, sel("attributedText"));
    EXPECT_NE(shown, footer);
    EXPECT_EQ(pointSizeOf(send<id(id, unsigned long, NSRange*)>(
                  shown, sel("attribute:atIndex:effectiveRange:"), NSFontAttributeName(), 0, nullptr)),
        18);
    // Index 7 lies outside the font run. The label does not fill in its own font for attributed
    // text, as it does for plain text.
    EXPECT_EQ(send<id(id, unsigned long, NSRange*)>(
                  shown, sel("attribute:atIndex:effectiveRange:"), NSFontAttributeName(), 7, nullptr),
        nullptr);

    // Plain text again drops the attributes; none clears both.
    setText(label, NSStr("plain"));
    // The bold font set at the start is still the label's own: attributed text did not replace it,
    // and the 18-point run is gone.
    EXPECT_EQ(send<id(id, unsigned long, NSRange*)>(send<id()>(label, sel("attributedText")),
                  sel("attribute:atIndex:effectiveRange:"), NSFontAttributeName(), 0, nullptr),
        bold);
    setAttributedText(label, nullptr);
    EXPECT_EQ(labelTextOf(label), nullptr);
    EXPECT_EQ(send<id()>(label, sel("attributedText")), nullptr);
}

// One line of the system font at `size`, as the text engine sets it.
CGSize oneLine(const char* text, double size)
{
    // A new label allows one line, and the zero size asks for no width, so the result is the full
    // extent of the text. The tests below use it as their unit of measure.
    id label
        = send<id(CGRect)>(send<id()>(UILabelClass(), sel("alloc")), sel("initWithFrame:"), CGRectZero)->autorelease();
    setFont(label, UIFontSystem(size));
    setText(label, NSStr(text));
    return sizeThatFits(label, CGSizeZero);
}

TEST_F(Labels, MeasureWrapsAtTheWidthAndKeepsToTheLinesAllowed)
{
    constexpr const char* kLong = "Spread of the inner shadow, in points, as the glass shows it";
    const CGSize line = oneLine("Spread", 13);
    // Line height is the unit for counting lines below, so an implausible one ends the test here.
    // For 13 points it must lie between 13 and 19.5.
    ASSERT_GT(line.height, 13);
    ASSERT_LT(line.height, 13 * 1.5);
    EXPECT_EQ(oneLine("", 13), CGSizeZero);
    EXPECT_GT(oneLine("Spread of", 13).width, line.width) << "a longer text runs wider";

    struct Case {
        const char* what;
        // 0 lifts the limit on lines.
        long lines;
        long mode;
        // 0 asks for no width, which lets the preferred width take effect.
        double fitting;   // the width asked for
        double preferred; // preferredMaxLayoutWidth
        double minWidth, maxWidth;
        double expectedLines;
    };
    const double whole = oneLine(kLong, 13).width;
    // The one-line row has equal bounds, so its width must match the unwrapped text exactly
    // although 120 was asked for. Wrapped rows accept a range, since the widest line depends on
    // where words break: at 120 wide the text takes four lines, or two when limited to two.
    const Case cases[] = {
        { "one line: its whole line, whatever the width", 1, NSLineBreakByTruncatingTail, 120, 0, whole, whole, 1 },
        { "no limit: wrapped into the width", 0, NSLineBreakByTruncatingTail, 120, 0, 60, 120, 4 },
        { "two lines at most", 2, NSLineBreakByTruncatingTail, 120, 0, 60, 120, 2 },
        { "clipped lines past the limit take no room", 2, NSLineBreakByClipping, 120, 0, 60, 120, 2 },
        { "the preferred width where none is asked", 0, NSLineBreakByWordWrapping, 0, 120, 60, 120, 4 },
        { "the asked width wins over the preferred one", 0, NSLineBreakByWordWrapping, 300, 120, 200, 300, 2 },
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // A new label for each row keeps settings from carrying over.
        id label = newLabel();
        setFont(label, UIFontSystem(13));
        setNumberOfLines(label, c.lines);
        send<void(long)>(label, sel("setLineBreakMode:"), c.mode);
        send<void(double)>(label, sel("setPreferredMaxLayoutWidth:"), c.preferred);
        setText(label, NSStr(kLong));
        // The height of 0 does not cap the result: the four-line rows still expect their full
        // height.
        const CGSize size = sizeThatFits(label, CGSizeMake(c.fitting, 0));
        EXPECT_GE(size.width, c.minWidth);
        EXPECT_LE(size.width, c.maxWidth);
        // The tolerance is one point per expected line, so at most 4 here. A line is taller than
        // 13 points, so a result that is one line off cannot pass. On failure the message shows
        // the measured number of lines.
        EXPECT_NEAR(size.height, c.expectedLines * line.height, c.expectedLines) << size.height / line.height;
        // intrinsicContentSize takes no width, so it can only be compared where the row asks for
        // none.
        if (c.fitting == 0) {
            EXPECT_EQ(send<CGSize()>(label, sel("intrinsicContentSize")), size);
        }
    }
}

TEST_F(Labels, AttributedTextIsMeasuredInEachRunsFontAndSizeToFitApplies)
{
    // The footer of the root page: a title line at 18 points over a version line at 12.
    id label = newLabel();
    // The default of one line would leave no room for the version line after the newline.
    setNumberOfLines(label, 2);
    id text = send<id(id)>(
        send<id()>(NSMutableAttributedStringClass(), sel("alloc")), sel("initWithString:"), NSStr("Lumiqa\nv1.0 by me"))
                  ->autorelease();
    send<void(id, id, NSRange)>(text, sel("addAttribute:value:range:"), NSFontAttributeName(),
        systemFontOfSize(18, UIFontWeightSemibold), NSMakeRange(0, 6));
    // The title takes 0 to 5 and the newline 6, so the ten characters of the version line start at
    // 7 and the range ends with the string.
    send<void(id, id, NSRange)>(text, sel("addAttribute:value:range:"), NSFontAttributeName(),
        systemFontOfSize(12, UIFontWeightRegular), NSMakeRange(7, 10));
    setAttributedText(label, text);

    const CGSize size = fit(label);
    // The expected height adds two separately measured lines of different sizes, so using one font
    // for the whole text would show up.
    const double lines = oneLine("Lumiqa", 18).height + oneLine("v1.0 by me", 12).height;
    EXPECT_NEAR(size.height, lines, 3) << "each line as tall as its own type";
    // The wider line sets the width, and that may be the title, so this is only a lower bound with
    // a point of slack.
    EXPECT_GE(size.width, oneLine("v1.0 by me", 12).width - 1);

    // sizeToFit measures against the label's current size, 10 by 10 from newLabel, and changes the
    // size but not the origin. The expected size is therefore asked for with that same 10 by 10.
    sizeToFit(label);
    const CGRect frame = send<CGRect()>(label, sel("frame"));
    EXPECT_EQ(frame.origin, CGPointMake(4, 6));
    EXPECT_EQ(frame.size, sizeThatFits(label, CGSizeMake(10, 10)));
}

} // namespace
