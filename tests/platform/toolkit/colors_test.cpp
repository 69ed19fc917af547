/*
 * Checks that colour objects give back exactly the numbers they were made from, whether they are
 * read through the UIColor or through the CGColor it hands out. Colours are made by message sends
 * or small factory helpers, and two fixture helpers do the usual reading, reporting a refused read
 * and returning the components for comparison. Pattern colours are kept apart: they carry an
 * image, so component reads must fail and leave the outputs untouched. Looking up such an image
 * depends on a global device root, which the fixture swaps for the lookup and then puts back.
 */
#include "platform/foundation/DeviceRoot.h"
#include "platform/foundation/NSString.h"
#include "platform/runtime/ObjectMessages.h"
#include "platform/toolkit/CGColor.h"
#include "platform/toolkit/ColorMessages.h"
#include "platform/toolkit/UIColor.h"
#include "platform/toolkit/UIImage.h"
#include "platform/toolkit/UIView.h"
#include "platform/toolkit/ViewMessages.h"

#include <gtest/gtest.h>

#include <array>
#include <filesystem>
#include <functional>

namespace {

using RGBA = std::array<double, 4>;

class Colors : public ::testing::Test {
protected:
    static RGBA componentsOf(id uiColor)
    {
        // No expected colour here has a component of -9, so a refused read also fails the caller's
        // comparison instead of passing as the zeros of a clear colour.
        RGBA out { -9, -9, -9, -9 };
        EXPECT_TRUE(getRGBA(uiColor, &out[0], &out[1], &out[2], &out[3]));
        return out;
    }
    static RGBA cgComponentsOf(id cgColor)
    {
        RGBA out { -9, -9, -9, -9 };
        EXPECT_TRUE(CGColorGetRGBA(cgColor, out.data()));
        return out;
    }
    // A symbol image from the catalogue every device root is staged with.
    id symbol(const char* name) const
    {
        // The root is switched only around the lookup. Leaving before the second setRoot would
        // make later code read from the template tree instead of the test's own root.
        device::setRoot(std::filesystem::path(LUMIQA_SOURCE_DIR) / "sim/root-template");
        id image = send<id(id)>(UIImageClass(), sel("systemImageNamed:"), NSStr(name));
        device::setRoot(m_root);
        return image;
    }
    static id rgba(RGBA c) { return colorWithRed(c[0], c[1], c[2], c[3]); }

    // Lives as long as the test object, so autoreleased colours and images stay valid through the
    // whole test body without a Ref.
    AutoreleasePool m_pool;
    // Captured when the fixture is constructed, before symbol() can change the root, so it is the
    // right value to restore.
    const std::filesystem::path m_root { device::root() };
};

TEST_F(Colors, ComponentsAreKeptExactlyAsGivenWithoutClamping)
{
    // Exact equality on doubles is intended: 52.0 / 255 must come back unrounded, so storing it as
    // a float or an 8-bit channel would fail the comparison.
    const RGBA cases[] = {
        { 0.8, 0.75, 0.95, 0.1 },
        { 1.0, 1.0, 1.0, 0.25 },
        { 52.0 / 255, 109.0 / 255, 241.0 / 255, 1 },
        { 1.5, -0.25, 2.0, 1.25 }, // outside 0..1: kept, not clamped
        { 0, 0, 0, 0 },
    };
    for (const RGBA& c : cases) {
        id color = rgba(c);
        EXPECT_EQ(componentsOf(color), c);
        EXPECT_EQ(cgComponentsOf(CGColorOf(color)), c);
    }

    // One white value fills red, green and blue alike, so (-0.5, 3.0) reads back as -0.5 three
    // times with alpha 3.0.
    id grey = colorWithWhite(1.0, 0.25);
    EXPECT_EQ(componentsOf(grey), (RGBA { 1, 1, 1, 0.25 }));
    id dim = colorWithWhite(-0.5, 3.0);
    EXPECT_EQ(componentsOf(dim), (RGBA { -0.5, -0.5, -0.5, 3.0 }));
}

TEST_F(Colors, AlphaCopyReplacesOnlyAlphaAndLeavesTheOriginal)
{
    id white = whiteColor();
    id faint = send<id(double)>(white, sel("colorWithAlphaComponent:"), 0.1);
    EXPECT_EQ(componentsOf(faint), (RGBA { 1, 1, 1, 0.1 }));
    EXPECT_EQ(componentsOf(white), (RGBA { 1, 1, 1, 1 }));
    EXPECT_NE(faint, white);

    // The new alpha replaces the old 0.5 outright; multiplying the two would give 3.5 instead of
    // 7.0.
    id odd = send<id(double)>(rgba({ 0.2, 1.4, -0.1, 0.5 }), sel("colorWithAlphaComponent:"), 7.0);
    EXPECT_EQ(componentsOf(odd), (RGBA { 0.2, 1.4, -0.1, 7.0 }));
    EXPECT_EQ(cgComponentsOf(CGColorOf(odd)), (RGBA { 0.2, 1.4, -0.1, 7.0 }));
}

TEST_F(Colors, CGColorRoundTripsAndLivesWithItsColor)
{
    const RGBA c { 0.9, 0.85, 1.0, 0.1 };
    id color = rgba(c);
    id cg = CGColorOf(color);
    ASSERT_NE(cg, nullptr);
    EXPECT_STREQ(object_getClassName(cg), "CGColor");
    EXPECT_EQ(CGColorOf(color), cg) << "one CGColor per colour";
    EXPECT_EQ(CGColorGetNumberOfComponents(cg), 4u);
    EXPECT_EQ(CGColorGetAlpha(cg), 0.1);
    EXPECT_EQ(RGBA({ CGColorGetComponents(cg)[0], CGColorGetComponents(cg)[1], CGColorGetComponents(cg)[2],
                  CGColorGetComponents(cg)[3] }),
        c);

    id back = send<id(id)>(UIColorClass(), sel("colorWithCGColor:"), cg);
    EXPECT_EQ(componentsOf(back), c);
    EXPECT_TRUE(isEqual(back, color));
    // Equal objects need equal hashes, or a hashed collection holding one would not find the
    // other.
    EXPECT_EQ(send<unsigned long()>(back, sel("hash")), send<unsigned long()>(color, sel("hash")));
    EXPECT_TRUE(CGColorEqualToColor(CGColorOf(back), cg));

    // The CGColor is owned by its UIColor: it outlives the pool it was made in.
    Ref<Object> kept;
    id keptCG = nullptr;
    {
        AutoreleasePool inner;
        // kept holds a reference of its own while keptCG is a bare pointer, so after the inner
        // pool drains keptCG depends entirely on the colour in kept.
        kept = send<id(double)>(color, sel("colorWithAlphaComponent:"), 0.5);
        keptCG = CGColorOf(kept);
    }
    EXPECT_EQ(cgComponentsOf(keptCG), (RGBA { 0.9, 0.85, 1.0, 0.5 }));
    EXPECT_EQ(CGColorOf(kept), keptCG);

    // The Create functions return a reference the caller owns, so adopt takes it over without
    // another retain, which would leak the object.
    Ref<Object> created = adopt(CGColorCreateRGBA(1, 2, 3, 4));
    EXPECT_EQ(cgComponentsOf(created), (RGBA { 1, 2, 3, 4 }));
    Ref<Object> faint = adopt(CGColorCreateCopyWithAlpha(created, 0.5));
    EXPECT_EQ(cgComponentsOf(faint), (RGBA { 1, 2, 3, 0.5 }));
}

TEST_F(Colors, AccessorsRefuseWhatIsNotAColor)
{
    // The 7s are markers: out[0] still holding 7 after three refusals shows that a refused read
    // did not write there.
    double out[4] = { 7, 7, 7, 7 };
    EXPECT_FALSE(CGColorGetRGBA(nullptr, out));
    EXPECT_FALSE(CGColorGetRGBA(NSStr("red"), out));
    EXPECT_FALSE(CGColorGetRGBA(rgba({ 1, 0, 0, 1 }), out)) << "a UIColor is not a CGColor";
    EXPECT_EQ(out[0], 7);
    EXPECT_EQ(CGColorGetComponents(nullptr), nullptr);
    EXPECT_EQ(CGColorGetNumberOfComponents(NSStr("x")), 0u);
    EXPECT_EQ(send<id(id)>(UIColorClass(), sel("colorWithCGColor:"), nullptr), nullptr);

    double red = 0, alpha = 0;
    // A null output pointer means that component is not wanted: green 0.4 and blue 0.5 are skipped
    // and the call still answers true.
    EXPECT_TRUE(getRGBA(rgba({ 0.3, 0.4, 0.5, 0.6 }), &red, nullptr, nullptr, &alpha));
    EXPECT_EQ(red, 0.3);
    EXPECT_EQ(alpha, 0.6);
}

TEST_F(Colors, GetRedAnswersGreyAndRgbColoursAndWritesNothingForAPattern)
{
    id image = symbol("chevron.backward");
    ASSERT_NE(image, nullptr);
    auto white = [](double w, double a) { return colorWithWhite(w, a); };
    auto pattern = [image] { return send<id(id)>(UIColorClass(), sel("colorWithPatternImage:"), image); };
    const struct {
        const char* what;
        std::function<id()> make;
        bool answers;
        RGBA expected; // what the four outputs hold afterwards; -9 is what they held before
    } cases[] = {
        { "a grey", [&] { return white(0.4, 0.7); }, true, { 0.4, 0.4, 0.4, 0.7 } },
        { "black as a grey", [&] { return white(0, 1); }, true, { 0, 0, 0, 1 } },
        { "a named grey", [] { return send<id()>(UIColorClass(), sel("grayColor")); }, true, { 0.5, 0.5, 0.5, 1 } },
        { "an RGB colour",
            [] {
                return rgba({ 0.1, 0.2, 0.3, 0.4 });
            },
            true, { 0.1, 0.2, 0.3, 0.4 } },
        { "a grey's alpha copy", [&] { return send<id(double)>(white(0.25, 1), sel("colorWithAlphaComponent:"), 0.5); },
            true, { 0.25, 0.25, 0.25, 0.5 } },
        { "from a CGColor",
            [] {
                // cg drops its reference when the lambda returns, so by then the colour must hold
                // whatever it needs to answer 0.9, 0.8, 0.7, 0.6 in the loop.
                const Ref<Object> cg = adopt(CGColorCreateRGBA(0.9, 0.8, 0.7, 0.6));
                return send<id(id)>(UIColorClass(), sel("colorWithCGColor:"), cg.get());
            },
            true, { 0.9, 0.8, 0.7, 0.6 } },
        { "a pattern", pattern, false, { -9, -9, -9, -9 } },
        { "a pattern's alpha copy", [&] { return send<id(double)>(pattern(), sel("colorWithAlphaComponent:"), 0.5); },
            false, { -9, -9, -9, -9 } },
    };
    for (const auto& c : cases) {
        id colour = c.make();
        ASSERT_NE(colour, nullptr) << c.what;
        RGBA out { -9, -9, -9, -9 };
        EXPECT_EQ(getRGBA(colour, &out[0], &out[1], &out[2], &out[3]), c.answers) << c.what;
        EXPECT_EQ(out, c.expected) << c.what;
        // A fresh array for the second accessor keeps values written by the first from hiding a
        // missing or unwanted write.
        RGBA direct { -9, -9, -9, -9 };
        EXPECT_EQ(UIColorGetRGBA(colour, direct.data()), c.answers) << c.what;
        EXPECT_EQ(direct, c.expected) << c.what;
    }
}

TEST_F(Colors, APatternHoldsItsImageAndGivesLayersNoColour)
{
    id image = symbol("chevron.backward");
    id other = symbol("checkmark");
    ASSERT_NE(image, nullptr);
    ASSERT_NE(other, nullptr);
    auto pattern = [](id picture) { return send<id(id)>(UIColorClass(), sel("colorWithPatternImage:"), picture); };
    id tiled = pattern(image);
    EXPECT_EQ(CGColorOf(tiled), nullptr);
    EXPECT_TRUE(isEqual(tiled, pattern(image)));
    EXPECT_EQ(send<unsigned long()>(tiled, sel("hash")), send<unsigned long()>(pattern(image), sel("hash")));
    EXPECT_FALSE(isEqual(tiled, pattern(other)));
    EXPECT_FALSE(isEqual(tiled, rgba({ 0, 0, 0, 0 })));
    // Asked in both directions, because equality must not depend on which of the two colours
    // receives the message.
    EXPECT_FALSE(isEqual(rgba({ 0, 0, 0, 0 }), tiled));
    EXPECT_EQ(pattern(nullptr), nullptr);
    EXPECT_EQ(pattern(NSStr("chevron.backward")), nullptr) << "no image";

    const Ref<Object> view = adopt(send<id()>(UIViewClass(), sel("new")));
    send<void(id)>(view, sel("setBackgroundColor:"), tiled);
    EXPECT_EQ(backgroundColorOf(view), tiled);
    EXPECT_EQ(backgroundColorOf(send<id()>(view, sel("layer"))), nullptr);
}

TEST_F(Colors, NamedColorsAnswerTheirTableAndAreShared)
{
    struct Case {
        const char* selector;
        RGBA expected;
    } fixed[] = {
        { "clearColor", { 0, 0, 0, 0 } },
        { "whiteColor", { 1, 1, 1, 1 } },
        { "blackColor", { 0, 0, 0, 1 } },
        { "grayColor", { 0.5, 0.5, 0.5, 1 } },
        { "labelColor", { 0, 0, 0, 1 } },
        { "secondaryLabelColor", { 0, 0, 0, 0.6 } },
    };
    for (const Case& c : fixed)
        EXPECT_EQ(componentsOf(send<id()>(UIColorClass(), sel(c.selector))), c.expected) << c.selector;

    for (const char* name :
        { "systemGrayColor", "systemGray2Color", "systemGray3Color", "systemGreenColor", "systemBlueColor" }) {
        // This scan backs up the loop below, which visits only what is in the table and so would
        // not notice a missing name.
        bool listed = false;
        for (auto* entry = UINamedColorsBegin(); entry != UINamedColorsEnd(); ++entry)
            listed = listed || std::string_view(entry->selector) == name;
        EXPECT_TRUE(listed) << name;
    }
    for (auto* entry = UINamedColorsBegin(); entry != UINamedColorsEnd(); ++entry) {
        id color = send<id()>(UIColorClass(), sel(entry->selector));
        EXPECT_EQ(componentsOf(color), (RGBA { entry->rgba[0], entry->rgba[1], entry->rgba[2], entry->rgba[3] }))
            << entry->selector;
        // A second request has to give the identical object, not just an equal one.
        EXPECT_EQ(send<id()>(UIColorClass(), sel(entry->selector)), color) << entry->selector;
    }
    // The system greys get lighter from gray to gray 3, all opaque.
    RGBA gray = componentsOf(send<id()>(UIColorClass(), sel("systemGrayColor")));
    RGBA gray2 = componentsOf(send<id()>(UIColorClass(), sel("systemGray2Color")));
    RGBA gray3 = componentsOf(send<id()>(UIColorClass(), sel("systemGray3Color")));
    EXPECT_LT(gray[0], gray2[0]);
    EXPECT_LT(gray2[0], gray3[0]);
    EXPECT_EQ(gray3[3], 1);
}

TEST_F(Colors, FoundByNameAsSoonAsTheLibraryLoads)
{
    EXPECT_NE(objc_getClass("UIColor"), nullptr);
    EXPECT_NE(objc_getClass("CGColor"), nullptr);
}

} // namespace
