// Buttons: titles, colours and images per state shown by the title label and image view,
// the state following touches, and the content kept above views added later.
#include "platform/foundation/CollectionMessages.h"
#include "platform/foundation/DeviceRoot.h"
#include "platform/foundation/Geometry.h"
#include "platform/foundation/NSAttributedString.h"
#include "platform/foundation/NSString.h"
#include "platform/runtime/ClassTable.h"
#include "platform/runtime/ObjectMessages.h"
#include "platform/toolkit/ControlMessages.h"
#include "platform/toolkit/TextMessages.h"
#include "platform/toolkit/TouchSimulation.h"
#include "platform/toolkit/UIButton.h"
#include "platform/toolkit/UIColor.h"
#include "platform/toolkit/UIControl.h"
#include "platform/toolkit/UIImage.h"
#include "platform/toolkit/UILabel.h"
#include "platform/toolkit/UIView.h"
#include "platform/toolkit/ViewMessages.h"
#include "tests/support/ColourComponents.h"
#include "tests/support/UniqueNames.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

namespace {

// Touch state is shared between tests, so it is reset after each one; a finger left down by a
// failed ASSERT would otherwise carry over into the next test.
class Buttons : public ::testing::Test {
protected:
    void TearDown() override { device::resetTouchForTesting(); }

    // The result is a view and not a copy, so compare it at once and don't keep it across a change
    // of title.
    static std::string_view labelText(id button) { return NSStringView(labelTextOf(titleLabelOf(button))); }
    // `colour` is the name of a UIColor class message that takes no argument, such as
    // "whiteColor".
    static id named(const char* colour) { return send<id()>(UIColorClass(), sel(colour)); }

    AutoreleasePool pool;
};

TEST_F(Buttons, ShowTheTitleOfTheirStateFallingBackToNormal)
{
    id custom = buttonWithType(UIButtonTypeCustom);
    EXPECT_TRUE(object_isKindOfClass(custom, UIControlClass()));
    EXPECT_EQ(send<long()>(custom, sel("buttonType")), UIButtonTypeCustom);
    send<void(CGRect)>(custom, sel("setFrame:"), CGRectMake(0, 0, 100, 44));
    setTitleForState(custom, NSStr("Go"), UIControlStateNormal);
    setTitleForState(custom, NSStr("Going"), UIControlStateHighlighted);

    EXPECT_EQ(labelText(custom), "Go");
    // No title was set for the selected state, so the normal one answers. Asking for a state's
    // title does not depend on the state the button is in.
    EXPECT_EQ(NSStringView(send<id(unsigned long)>(custom, sel("titleForState:"), UIControlStateSelected)), "Go");
    EXPECT_EQ(NSStringView(send<id(unsigned long)>(custom, sel("titleForState:"), UIControlStateHighlighted)), "Going");

    // The finger down highlights the button and its title follows; lifting it goes back.
    ASSERT_TRUE(device::simulateTouch(custom, { 50, 22 }, device::TouchPhase::Began));
    // No layout is asked for between the touch and this check: the label has to follow the state
    // at once.
    EXPECT_EQ(labelText(custom), "Going");
    EXPECT_EQ(NSStringView(currentTitleOf(custom)), "Going");
    ASSERT_TRUE(device::simulateTouch(custom, { 50, 22 }, device::TouchPhase::Ended));
    EXPECT_EQ(labelText(custom), "Go");

    setTitleForState(custom, nullptr, UIControlStateNormal);
    // With the normal title gone there is nothing to fall back to, and the highlighted title must
    // not leak in. The label's text is null, not an empty string, so the pointer itself is
    // compared.
    EXPECT_EQ(labelTextOf(titleLabelOf(custom)), nullptr);

    // The title label is the button's, in the button title font, and takes no touches.
    id label = titleLabelOf(custom);
    EXPECT_TRUE(object_isKindOfClass(label, UILabelClass()));
    EXPECT_EQ(send<id()>(label, sel("superview")), custom);
    EXPECT_EQ(pointSizeOf(fontOf(label)), kButtonTitlePointSize);
}

TEST_F(Buttons, TitleColoursDefaultByTypeAndFollowTheState)
{
    id custom = buttonWithType(UIButtonTypeCustom);
    id system = buttonWithType(UIButtonTypeSystem);
    setTitleForState(custom, NSStr("a"), UIControlStateNormal);
    setTitleForState(system, NSStr("b"), UIControlStateNormal);
    EXPECT_EQ(rgbaOf(textColorOf(titleLabelOf(custom))), rgbaOf(named("whiteColor")));
    // A system button takes its title colour from its own tint, while a custom one starts white.
    EXPECT_EQ(rgbaOf(textColorOf(titleLabelOf(system))), rgbaOf(tintColorOf(system)));

    send<void(id, unsigned long)>(
        custom, sel("setTitleColor:forState:"), named("systemGreenColor"), UIControlStateSelected);
    // The green belongs to the selected state only. The button is still in its normal state here,
    // so the current colour stays white until setSelected below.
    EXPECT_EQ(rgbaOf(send<id()>(custom, sel("currentTitleColor"))), rgbaOf(named("whiteColor")));
    setSelected(custom, true);
    EXPECT_EQ(rgbaOf(textColorOf(titleLabelOf(custom))), rgbaOf(named("systemGreenColor")));
    EXPECT_EQ(send<unsigned long()>(custom, sel("state")), UIControlStateSelected);
}

TEST_F(Buttons, AnAttributedTitleIsWhatTheLabelShows)
{
    id support = buttonWithType(UIButtonTypeCustom);
    id text = NSAttributedStringMake(NSStr("consider supporting developers"));
    send<void(id, unsigned long)>(support, sel("setAttributedTitle:forState:"), text, UIControlStateNormal);
    id shown = send<id()>(titleLabelOf(support), sel("attributedText"));
    // Compared by value, so the label may hold a copy of the text.
    EXPECT_TRUE(isEqual(shown, text));
    EXPECT_EQ(labelText(support), "consider supporting developers");
    // Attributed titles fall back to the normal state just as plain ones do.
    EXPECT_TRUE(
        isEqual(send<id(unsigned long)>(support, sel("attributedTitleForState:"), UIControlStateHighlighted), text));
}

// The respring button of the root page: a symbol image, a backdrop view added over it, and a
// target for touch-up-inside.
TEST_F(Buttons, ImageAndTitleAreCentredAndStayAboveLaterSubviews)
{
    device::setRoot(std::filesystem::path(LUMIQA_SOURCE_DIR) / "sim/root-template");
    id check = send<id(id)>(UIImageClass(), sel("systemImageNamed:"), NSStr("checkmark"));
    // The later sums start from this image's size, so the test stops here if the symbol is not
    // found. The root is set before the lookup for that reason.
    ASSERT_NE(check, nullptr);
    const CGSize imageSize = send<CGSize()>(check, sel("size"));

    id respring = buttonWithType(UIButtonTypeCustom);
    send<void(CGRect)>(respring, sel("setFrame:"), CGRectMake(0, 0, 44, 44));
    setImageForState(respring, check, UIControlStateNormal);
    id imageView = send<id()>(respring, sel("imageView"));
    EXPECT_EQ(imageOf(imageView), check);
    EXPECT_EQ(send<id()>(respring, sel("currentImage")), check);
    EXPECT_FALSE(isUserInteractionEnabled(imageView));

    // alloc gives an owned reference; autorelease hands it to the fixture's pool, so the test has
    // nothing to release itself.
    id backdrop
        = send<id(CGRect)>(send<id()>(UIViewClass(), sel("alloc")), sel("initWithFrame:"), CGRectMake(0, 0, 44, 44))
              ->autorelease();
    send<void(id)>(respring, sel("addSubview:"), backdrop);
    // Frames are read only after a layout pass, here and again once the title is added.
    send<void()>(respring, sel("layoutIfNeeded"));

    // The last subview is drawn on top, so the image view has to end up after the backdrop
    // although the backdrop was added later.
    EXPECT_EQ(lastObjectOf(send<id()>(respring, sel("subviews"))), imageView);
    // Centred on both axes: an image of 20 by 18 would sit at x = (44 - 20) / 2 = 12 and y = (44 -
    // 18) / 2 = 13.
    EXPECT_EQ(send<CGRect()>(imageView, sel("frame")),
        CGRectMake((44 - imageSize.width) / 2, (44 - imageSize.height) / 2, imageSize.width, imageSize.height));
    EXPECT_EQ(sizeThatFits(respring, CGSizeZero), imageSize);

    // A title goes to the right of the image; together they are centred.
    setTitleForState(respring, NSStr("ab"), UIControlStateNormal);
    send<void()>(respring, sel("layoutIfNeeded"));
    const CGSize titleSize = sizeThatFits(titleLabelOf(respring), CGSizeZero);
    // Image and title are centred as one block with no gap. With an image 20 wide and a title 16
    // wide, left is (44 - 36) / 2 = 4 and the title starts at 24.
    const double left = (44 - imageSize.width - titleSize.width) / 2;
    EXPECT_DOUBLE_EQ(send<CGRect()>(imageView, sel("frame")).origin.x, left);
    EXPECT_DOUBLE_EQ(send<CGRect()>(titleLabelOf(respring), sel("frame")).origin.x, left + imageSize.width);

    // A touch on the image reaches the button, which sends its action.
    static int respringCount = 0;
    // The method is a plain function pointer made from a lambda without captures, so it can only
    // count in a static variable. The temporary name string lives until defineClass returns.
    Class pageClass = defineClass({
        .name = uniqueName("Page").c_str(),
        .superclass = objc_getClass("NSObject"),
        .methods = {
            { "respring", +[](id, SEL) { ++respringCount; } },
        },
    });
    id page = send<id()>(pageClass, sel("new"))->autorelease();
    // 64 is the touch-up-inside event, so the action is sent when the finger lifts within the
    // button.
    addTarget(respring, page, sel("respring"), 64UL);
    // The backdrop covers this point too, yet the tap must reach the button and be counted exactly
    // once.
    EXPECT_TRUE(device::simulateTap(respring, { 22, 22 }));
    EXPECT_EQ(respringCount, 1);
}

} // namespace
