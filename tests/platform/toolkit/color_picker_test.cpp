// The colour picker, presented as a settings row presents it: touches on its swatches and its
// opacity slider select a colour and tell the delegate by the message it answers, its close
// button dismisses it and then says it finished, and colours set by message tell nobody.
#include "platform/foundation/Geometry.h"
#include "platform/foundation/NSString.h"
#include "platform/foundation/RunLoop.h"
#include "platform/runtime/ClassTable.h"
#include "platform/toolkit/ColorMessages.h"
#include "platform/toolkit/ControllerMessages.h"
#include "platform/toolkit/LayerMessages.h"
#include "platform/toolkit/TextMessages.h"
#include "platform/toolkit/TouchSimulation.h"
#include "platform/toolkit/UIColor.h"
#include "platform/toolkit/UIColorPickerViewController.h"
#include "platform/toolkit/UISlider.h"
#include "platform/toolkit/UIViewController.h"
#include "platform/toolkit/UIViewControllerPresentation.h"
#include "platform/toolkit/UIWindow.h"
#include "platform/toolkit/ViewMessages.h"
#include "tests/support/UniqueNames.h"

#include <gtest/gtest.h>

#include <array>
#include <cstdio>
#include <string>
#include <vector>

namespace {

using device::RunLoop;
using RGBA = std::array<double, 4>;

// What the delegate was told, in order. The delegate methods are plain functions with no way to
// reach the fixture, so they write here; SetUp empties it.
std::vector<std::string> gHeard;

RGBA componentsOf(id colour)
{
    // -9 lies outside the range of the colours used here, so a component that getRGBA leaves
    // unwritten fails the comparison instead of passing as 0.
    RGBA c { -9, -9, -9, -9 };
    getRGBA(colour, &c[0], &c[1], &c[2], &c[3]);
    return c;
}

std::string describe(id colour)
{
    const RGBA c = componentsOf(colour);
    char text[64];
    // %g drops trailing zeros and keeps six significant digits: red at a quarter opacity becomes
    // "1 0 0 0.25", and tiny rounding errors from the slider don't show.
    std::snprintf(text, sizeof text, "%g %g %g %g", c[0], c[1], c[2], c[3]);
    return text;
}

void didSelect(id, SEL, id picker)
{
    // The older message carries no colour, so it is read back from the picker. This works only if
    // the picker stores its selection before it tells the delegate.
    gHeard.push_back("select " + describe(send<id()>(picker, SEL_("selectedColor"))));
}
void didSelectContinuously(id, SEL, id picker, id colour, bool continuously)
{
    // The suffix appears when the colour passed is not the very object the picker returns as
    // selected. The expected strings leave it out, so they also check that the two agree.
    gHeard.push_back(std::string("select ") + describe(colour) + (continuously ? " continuously" : " once")
        + (colour == send<id()>(picker, SEL_("selectedColor")) ? "" : " (not the selected colour)"));
}
void didFinish(id, SEL, id picker)
{
    // A picker that still has a presenter has not been dismissed yet, so the text records whether
    // the message came before or after the dismissal.
    gHeard.push_back(std::string("finish") + (presentingViewControllerOf(picker) ? " while shown" : " dismissed"));
}

// Delegates answering the older selection message (as a settings colour row does), both, or
// no picker message at all.
enum class Answers { Older, Both, Nothing };

Class delegateClass(Answers answers)
{
    std::vector<MethodRow> methods;
    if (answers != Answers::Nothing) {
        methods.emplace_back("colorPickerViewControllerDidSelectColor:", didSelect);
        methods.emplace_back("colorPickerViewControllerDidFinish:", didFinish);
    }
    // This delegate answers the older message as well, so a test can show that the newer one is
    // preferred and that only one of them is sent.
    if (answers == Answers::Both)
        methods.emplace_back("colorPickerViewController:didSelectColor:continuously:", didSelectContinuously);
    // A new class is defined on each call, hence the unique name. The name and `methods` both last
    // until defineClass returns.
    return defineClass({
        .name = uniqueName("PickerDelegate").c_str(),
        .superclass = objc_getClass("NSObject"),
        .methods = methods,
    });
}

class ColorPicker : public ::testing::Test {
protected:
    void SetUp() override
    {
        RunLoop::main().resetForTesting();
        device::resetTouchForTesting();
        m_window = adopt(send<id(CGRect)>(
            send<id()>(UIWindowClass(), SEL_("alloc")), SEL_("initWithFrame:"), CGRectMake(0, 0, 390, 844)));
        m_presenter = adopt(send<id()>(UIViewControllerClass(), SEL_("new")));
        // The presenter is installed before the window is shown, and `open` then presents from a
        // controller that is already in a visible window.
        setRootViewController(m_window, m_presenter.get());
        makeKeyAndVisible(m_window);
        gHeard.clear();
    }
    void TearDown() override { RunLoop::main().resetForTesting(); }

    // A picker opened the way a settings colour row opens it, on white at 25 % opacity.
    id open(Answers answers)
    {
        // The fixture holds the owning reference to the delegate. A second `open` in the same test
        // replaces it and so lets go of the earlier delegate.
        m_delegate = adopt(send<id()>(delegateClass(answers), SEL_("new")));
        // The picker is left to the fixture's pool, so tests can still question it after it has
        // been dismissed.
        id picker = send<id()>(UIColorPickerViewControllerClass(), SEL_("new"))->autorelease();
        send<void(id)>(picker, SEL_("setDelegate:"), m_delegate.get());
        send<void(bool)>(picker, SEL_("setSupportsAlpha:"), true);
        setModalPresentationStyle(picker, long { UIModalPresentationPageSheet });
        setModalInPresentation(picker, true);
        // Setting the colour by message tells nobody, so `gHeard` is still empty when a test makes
        // its first touch.
        send<void(id)>(picker, SEL_("setSelectedColor:"), colorWithWhite(1.0, 0.25));
        presentViewController(m_presenter, picker, true, nullptr);
        // Lets the animated presentation finish, so that touches meet a picker that is fully in
        // place.
        RunLoop::main().runUntilIdle();
        return picker;
    }

    static id tagged(id picker, long tag) { return viewWithTag(viewOf(picker), tag); }
    // Swatches are numbered row by row: the one in row r and column c has index r *
    // kColorPickerColumns + c, both counted from zero.
    static id swatch(id picker, long index) { return tagged(picker, kColorPickerSwatchTag + index); }
    // A finger on `point` of `control`, delivered through the picker's view as any touch is.
    static bool touch(id picker, id control, CGPoint point)
    {
        // Moves the point from the control's coordinates to those of the picker's view. Adding the
        // frame's origin is enough only for a direct subview: a control at (20, 100) touched at
        // (15, 15) gives (35, 115).
        const CGRect frame = frameOf(control);
        return device::simulateTap(viewOf(picker), CGPointMake(frame.origin.x + point.x, frame.origin.y + point.y));
    }
    static bool tapSwatch(id picker, long index)
    {
        const CGRect frame = frameOf(swatch(picker, index));
        return touch(picker, swatch(picker, index), CGPointMake(frame.size.width / 2, frame.size.height / 2));
    }
    // A tap on the opacity slider at 35 % along its track.
    static bool tapOpacityAt35(id picker)
    {
        id slider = tagged(picker, kColorPickerOpacitySliderTag);
        // The thumb's centre travels from half a thumb inside the left end to half a thumb inside
        // the right. For a slider 228 wide with a thumb of 28, the run is 200 and 35 % lies at 14
        // + 70 = 84.
        const double run = boundsOf(slider).size.width - kSliderThumbSide;
        return touch(picker, slider, CGPointMake(kSliderThumbSide / 2 + run * 0.35, kSliderHeight / 2));
    }
    static double borderOf(id view) { return borderWidthOf(layerOf(view)); }
    static RGBA selected(id picker) { return componentsOf(send<id()>(picker, SEL_("selectedColor"))); }

    // Declared first and so destroyed last, after the window, presenter and delegate references
    // have been dropped.
    AutoreleasePool m_pool;
    Ref<Object> m_window;
    Ref<Object> m_presenter;
    Ref<Object> m_delegate;
};

TEST_F(ColorPicker, ATouchOnASwatchSelectsItsColourAtTheShownOpacityAndTellsTheDelegate)
{
    id picker = open(Answers::Older);
    EXPECT_EQ(presentedViewControllerOf(m_presenter), picker);
    // The picker was opened on white at 25 % and the swatch is opaque white, so the match ignores
    // opacity.
    EXPECT_EQ(borderOf(swatch(picker, 0)), 3) << "white is selected";

    // The grid: greys from white to black, then the full hues from red, all on screen, apart.
    EXPECT_EQ(componentsOf(backgroundColorOf(swatch(picker, 0))), (RGBA { 1, 1, 1, 1 }));
    EXPECT_EQ(componentsOf(backgroundColorOf(swatch(picker, kColorPickerColumns - 1))), (RGBA { 0, 0, 0, 1 }));
    EXPECT_EQ(componentsOf(backgroundColorOf(swatch(picker, kColorPickerColumns))), (RGBA { 1, 0, 0, 1 }));
    const CGRect bounds = boundsOf(viewOf(picker));
    auto right = [](CGRect r) { return r.origin.x + r.size.width; };
    auto bottom = [](CGRect r) { return r.origin.y + r.size.height; };
    for (long i = 0; i < kColorPickerColumns * kColorPickerRows; ++i) {
        const CGRect frame = frameOf(swatch(picker, i));
        EXPECT_TRUE(frame.origin.x >= 0 && frame.origin.y >= 0 && right(frame) <= right(bounds)
            && bottom(frame) <= bottom(bounds))
            << i;
        // The first column has no left neighbour and the first row none above, so those are
        // skipped. The strict comparisons ask for a gap: swatches that merely touch would fail.
        if (i % kColorPickerColumns > 0) {
            EXPECT_LT(right(frameOf(swatch(picker, i - 1))), frame.origin.x) << i;
        }
        if (i >= kColorPickerColumns) {
            EXPECT_LT(bottom(frameOf(swatch(picker, i - kColorPickerColumns))), frame.origin.y) << i;
        }
    }

    ASSERT_TRUE(tapSwatch(picker, kColorPickerColumns));
    // The swatch itself is opaque red; the 0.25 is the opacity the picker was opened with, which a
    // new colour keeps.
    EXPECT_EQ(gHeard, (std::vector<std::string> { "select 1 0 0 0.25" }));
    EXPECT_EQ(selected(picker), (RGBA { 1, 0, 0, 0.25 }));
    EXPECT_EQ(borderOf(swatch(picker, kColorPickerColumns)), 3);
    EXPECT_EQ(borderOf(swatch(picker, 0)), 0);

    ASSERT_TRUE(tapOpacityAt35(picker));
    // The slider changes the opacity and leaves the red alone. The list holds both messages, which
    // shows that one tap is reported once.
    EXPECT_EQ(gHeard, (std::vector<std::string> { "select 1 0 0 0.25", "select 1 0 0 0.35" }));
    EXPECT_EQ(NSStringView(labelTextOf(tagged(picker, kColorPickerOpacityLabelTag))), "Opacity 35 %");
    EXPECT_EQ(presentedViewControllerOf(m_presenter), picker) << "a choice does not dismiss";
}

TEST_F(ColorPicker, TheDelegateHearsTheNewerMessageWhenItAnswersItElseTheOlderOne)
{
    const struct {
        Answers answers;
        std::vector<std::string> heard;
    } cases[] = {
        { Answers::Older, { "select 0.5 0.9 0.5 0.25" } },
        { Answers::Both, { "select 0.5 0.9 0.5 0.25 once" } },
        { Answers::Nothing, {} },
    };
    for (const auto& c : cases) {
        gHeard.clear();
        id picker = open(c.answers);
        // 3 * columns - 3 equals 2 * columns + (columns - 3): the third row, third swatch from its
        // end.
        ASSERT_TRUE(tapSwatch(picker, 3 * kColorPickerColumns - 3)) << "the light green";
        EXPECT_EQ(gHeard, c.heard);
        // The selection changes even when the delegate answers neither message.
        EXPECT_EQ(selected(picker), (RGBA { 0.5, 0.9, 0.5, 0.25 }));
        // The same presenter serves every case, so this picker has to go before the next one is
        // opened.
        dismissViewController(picker, false, nullptr);
    }
}

TEST_F(ColorPicker, TheCloseButtonDismissesThePickerAndThenTellsTheDelegateItFinished)
{
    id picker = open(Answers::Older);
    ASSERT_TRUE(touch(picker, tagged(picker, kColorPickerCloseButtonTag), CGPointMake(15, 15)));
    EXPECT_EQ(presentedViewControllerOf(m_presenter), nullptr);
    // "dismissed" rather than "while shown" proves the order: the picker has lost its presenter by
    // the time the delegate hears of it.
    EXPECT_EQ(gHeard, (std::vector<std::string> { "finish dismissed" }));

    // Dismissed by message, it finishes without a word, as the device's does.
    id again = open(Answers::Older);
    dismissViewController(m_presenter, true, nullptr);
    EXPECT_EQ(presentingViewControllerOf(again), nullptr);
    // The list still has the one entry from the close button, so the second dismissal added
    // nothing.
    EXPECT_EQ(gHeard, (std::vector<std::string> { "finish dismissed" }));
}

TEST_F(ColorPicker, WithoutAlphaTheOpacityRowIsHiddenAndChoicesAreOpaque)
{
    id picker = open(Answers::Older);
    send<void(bool)>(picker, SEL_("setSupportsAlpha:"), false);
    EXPECT_TRUE(isHidden(tagged(picker, kColorPickerOpacitySliderTag)));
    // The result is not checked, because what counts is that no selection is reported. The touch
    // goes through the picker's view and not straight to the slider, so hiding the slider is
    // enough to stop it.
    tapOpacityAt35(picker);
    EXPECT_TRUE(gHeard.empty()) << "a hidden slider takes no touch";
    ASSERT_TRUE(tapSwatch(picker, kColorPickerColumns + 4));
    // Opacity is 1 although the picker was opened at 0.25: without alpha support the earlier
    // opacity is not applied to a choice.
    EXPECT_EQ(gHeard, (std::vector<std::string> { "select 0 0.4 1 1" }));

    send<void(bool)>(picker, SEL_("setSupportsAlpha:"), true);
    EXPECT_FALSE(isHidden(tagged(picker, kColorPickerOpacitySliderTag)));
}

TEST_F(ColorPicker, ColoursSetByMessageTellNobodyAndWhatIsNoColourIsRefused)
{
    id picker = open(Answers::Older);
    send<void(id)>(picker, SEL_("setSelectedColor:"), UIColorWithRGBA(0, 0, 0, 1));
    send<void(id)>(picker, SEL_("setSelectedColor:"), nullptr);
    send<void(id)>(picker, SEL_("setSelectedColor:"), NSStr("red"));
    // Black was set first, so this shows that null and the string each left the earlier selection
    // in place.
    EXPECT_EQ(selected(picker), (RGBA { 0, 0, 0, 1 }));
    EXPECT_EQ(borderOf(swatch(picker, kColorPickerColumns - 1)), 3) << "black's swatch";
    EXPECT_TRUE(gHeard.empty());

    // The testing entry point chooses as a user does, for any colour.
    send<void(id)>(picker, SEL_("_selectColorForTesting:"), UIColorWithRGBA(0.2, 0.4, 0.6, 0.8));
    EXPECT_EQ(gHeard, (std::vector<std::string> { "select 0.2 0.4 0.6 0.8" }));
    // The chosen colour is not black, so the mark leaves black's swatch.
    EXPECT_EQ(borderOf(swatch(picker, kColorPickerColumns - 1)), 0);
}

TEST_F(ColorPicker, TheDelegateIsHeldWeakly)
{
    id picker = open(Answers::Older);
    EXPECT_EQ(send<id()>(picker, SEL_("delegate")), m_delegate.get());
    // Drops the only owning reference, so the delegate goes away while the picker is still on
    // screen. The picker must then answer null and not a stale pointer.
    m_delegate = nullptr;
    EXPECT_EQ(send<id()>(picker, SEL_("delegate")), nullptr);
    ASSERT_TRUE(tapSwatch(picker, 2));
    EXPECT_TRUE(gHeard.empty());
    // A choice works without a delegate: the third grey is taken at the opening opacity, and
    // nobody is told.
    EXPECT_EQ(selected(picker), (RGBA { 0.6, 0.6, 0.6, 0.25 }));
}

TEST_F(ColorPicker, DefaultsToOpaqueWhiteWithAlphaAndIsFoundByName)
{
    // Made directly and not through `open`, which would set the colour and alpha support and so
    // hide the defaults.
    const Ref<Object> picker = adopt(send<id()>(objc_getClass("UIColorPickerViewController"), SEL_("new")));
    EXPECT_EQ(selected(picker), (RGBA { 1, 1, 1, 1 }));
    EXPECT_TRUE(send<bool()>(picker, SEL_("supportsAlpha")));
    // The picker is never presented here; asking for its view is enough to have the labels made.
    EXPECT_EQ(NSStringView(labelTextOf(tagged(picker, kColorPickerTitleLabelTag))), "Colors");
    setTitle(picker, NSStr("Tint"));
    // The title was set after the view existed, so the label has to follow later changes too.
    EXPECT_EQ(NSStringView(labelTextOf(tagged(picker, kColorPickerTitleLabelTag))), "Tint");
}

} // namespace
