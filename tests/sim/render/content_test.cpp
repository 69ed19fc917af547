// What layers draw inside themselves: gradients along their points at their locations,
// template images in their view's tint colour, and labels with each run of attributed text in
// its own colour, on the lines the label allows.
#include "tests/support/RenderCanvas.h"

#include "platform/foundation/DeviceRoot.h"
#include "platform/foundation/NSArray.h"
#include "platform/foundation/NSAttributedString.h"
#include "platform/foundation/NSNumber.h"
#include "platform/foundation/NSRange.h"
#include "platform/foundation/NSString.h"
#include "platform/toolkit/CAGradientLayer.h"
#include "platform/toolkit/LayerMessages.h"
#include "platform/toolkit/TextMessages.h"
#include "platform/toolkit/UIColor.h"
#include "platform/toolkit/UIImage.h"
#include "platform/toolkit/UIImageView.h"
#include "platform/toolkit/UILabel.h"
#include "platform/toolkit/ViewMessages.h"

#include <algorithm>
#include <filesystem>

namespace {

class Content : public RenderCanvas {
protected:
    template<typename Check>
    static int countPixels(const sim::CairoImage& image, int x0, int x1, int y0, int y1, Check check)
    {
        int count = 0;
        for (int y = y0; y < y1; ++y)
            for (int x = x0; x < x1; ++x)
                count += check(pixelAt(image, x, y)) ? 1 : 0;
        return count;
    }
    static bool isRed(const Channels& c) { return c.red > 200 && c.green < 40 && c.blue < 40; }
    static bool isBlue(const Channels& c) { return c.blue > 200 && c.red < 40 && c.green < 40; }
};

TEST_F(Content, GradientRunsBetweenItsPointsAtItsLocations)
{
    id gradient = send<id()>(CAGradientLayerClass(), SEL_("layer"));
    setFrame(gradient, CGRectMake(0, 0, 20, 100));
    setColors(gradient, NSArrayOf({ cgColour(1, 0, 0), cgColour(0, 0, 1) }));
    setLocations(gradient, NSArrayOf({ NSNumberWithDouble(0.25), NSNumberWithDouble(0.75) }));

    const sim::CairoImage image = draw(gradient, 20, 100);
    EXPECT_EQ(pixelAt(image, 10, 10), (Channels { 255, 0, 0, 255 })); // before the first location
    EXPECT_EQ(pixelAt(image, 10, 90), (Channels { 0, 0, 255, 255 })); // after the last
    const Channels middle = pixelAt(image, 10, 50);
    EXPECT_NEAR(middle.red, 127, 3);
    EXPECT_NEAR(middle.blue, 127, 3);
    EXPECT_GT(pixelAt(image, 10, 40).red, pixelAt(image, 10, 60).red);

    // Across instead: from the left edge to the right.
    setStartPoint(gradient, CGPointMake(0, 0.5));
    setEndPoint(gradient, CGPointMake(1, 0.5));
    const sim::CairoImage across = draw(gradient, 20, 100);
    EXPECT_EQ(pixelAt(across, 1, 90), (Channels { 255, 0, 0, 255 }));
    EXPECT_EQ(pixelAt(across, 18, 10), (Channels { 0, 0, 255, 255 }));
}

TEST_F(Content, TemplateImageTakesItsViewsTintColour)
{
    // A copy, not a reference: setRoot changes what root() refers to.
    // NOLINTNEXTLINE(performance-unnecessary-copy-initialization)
    const std::filesystem::path previous = device::root();
    device::setRoot(LUMIQA_DEFAULT_ROOT); // the symbol catalogue the build staged
    id image = send<id(id)>(UIImageClass(), SEL_("systemImageNamed:"), NSStr("chevron.backward"));
    device::setRoot(previous);
    ASSERT_NE(image, nullptr);
    ASSERT_TRUE(UIImageDrawsAsTemplate(image));
    id view
        = objc_autorelease(send<id(id)>(send<id()>(UIImageViewClass(), SEL_("alloc")), SEL_("initWithImage:"), image));
    setFrame(view, CGRectMake(0, 0, 40, 40));
    setTintColor(view, UIColorWithRGBA(0, 1, 0, 1));

    const sim::CairoImage drawn = draw(layerOf(view), 40, 40, 2);
    const int green
        = countPixels(drawn, 0, 80, 0, 80, [](const Channels& c) { return c.alpha > 200 && c.green > 200; });
    const int other = countPixels(drawn, 0, 80, 0, 80, [](const Channels& c) { return c.red > 10 || c.blue > 10; });
    EXPECT_GT(green, 40);
    EXPECT_EQ(other, 0);
}

TEST_F(Content, LabelDrawsEachRunInItsColourOnOneLine)
{
    id text = objc_autorelease(send<id(id)>(
        send<id()>(NSMutableAttributedStringClass(), SEL_("alloc")), SEL_("initWithString:"), NSStr("MMMM WWWW")));
    send<void(id, id, NSRange)>(text, SEL_("addAttribute:value:range:"), NSForegroundColorAttributeName(),
        UIColorWithRGBA(1, 0, 0, 1), NSMakeRange(0, 4));
    send<void(id, id, NSRange)>(text, SEL_("addAttribute:value:range:"), NSForegroundColorAttributeName(),
        UIColorWithRGBA(0, 0, 1, 1), NSMakeRange(5, 4));
    id label = objc_autorelease(
        send<id(CGRect)>(send<id()>(UILabelClass(), SEL_("alloc")), SEL_("initWithFrame:"), CGRectMake(0, 0, 200, 40)));
    setAttributedText(label, text);

    const sim::CairoImage drawn = draw(layerOf(label), 200, 40);
    // Every red pixel lies left of every blue one.
    int redCount = 0, blueCount = 0, rightmostRed = -1, leftmostBlue = 200;
    for (int y = 0; y < 40; ++y) {
        for (int x = 0; x < 200; ++x) {
            const Channels c = pixelAt(drawn, x, y);
            if (isRed(c)) {
                ++redCount;
                rightmostRed = std::max(rightmostRed, x);
            }
            if (isBlue(c)) {
                ++blueCount;
                leftmostBlue = std::min(leftmostBlue, x);
            }
        }
    }
    EXPECT_GT(redCount, 20);
    EXPECT_GT(blueCount, 20);
    EXPECT_LT(rightmostRed, leftmostBlue);
    // Centred on one line: nothing in the top or bottom quarter.
    EXPECT_EQ(countPixels(drawn, 0, 200, 0, 8, [](const Channels& c) { return c.alpha > 0; }), 0);
    EXPECT_EQ(countPixels(drawn, 0, 200, 32, 40, [](const Channels& c) { return c.alpha > 0; }), 0);

    // Too long for one line: cut short on that line, never wrapped below it.
    setText(label, NSStr("a very long line of text that cannot fit in two hundred points at all"));
    setFrame(label, CGRectMake(0, 0, 200, 80));
    const sim::CairoImage cut = draw(layerOf(label), 200, 80);
    EXPECT_EQ(countPixels(cut, 0, 200, 0, 25, [](const Channels& c) { return c.alpha > 0; }), 0);
    EXPECT_EQ(countPixels(cut, 0, 200, 55, 80, [](const Channels& c) { return c.alpha > 0; }), 0);
}

TEST_F(Content, LabelSizedToFitDrawsItsWholeLine)
{
    // "WWWW" cut short would end in an ellipsis, whose dots sit on the baseline; whole, the
    // last W reaches the top of the line at the label's right edge.
    id label = objc_autorelease(
        send<id(CGRect)>(send<id()>(UILabelClass(), SEL_("alloc")), SEL_("initWithFrame:"), CGRectMake(0, 0, 10, 10)));
    setText(label, NSStr("WWWW"));
    sizeToFit(label);
    const CGRect frame = frameOf(label);
    const int width = static_cast<int>(frame.size.width), height = static_cast<int>(frame.size.height);
    ASSERT_GT(width, 10);

    const sim::CairoImage drawn = draw(layerOf(label), width, height);
    const auto inked = [](const Channels& c) { return c.alpha > 100; };
    EXPECT_GT(countPixels(drawn, width * 3 / 4, width, 0, height / 2, inked), 0) << "the last W is drawn";
    EXPECT_GT(countPixels(drawn, 0, width / 4, 0, height / 2, inked), 0) << "and the first";
}

} // namespace
