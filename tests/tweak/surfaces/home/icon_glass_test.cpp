// The glass rim over Home Screen icons, through the real install path: an SBIconImageView's
// window moves reach the tweak's replacement of didMoveToWindow.
#include "tests/support/GlassChecks.h"
#include "tests/support/SpringBoardHost.h"

#include "platform/foundation/Geometry.h"
#include "platform/toolkit/LayerMessages.h"
#include "platform/toolkit/ViewMessages.h"

#include <array>

namespace {

using IconGlass = SpringBoardTest;
using glass::layerOf;

constexpr CGRect kIconFrame = CGRectMake(4, 4, 60, 60);

id overlayOf(id icon) { return send<id()>(icon, SEL_("overlayGlassView")); }

double screenScale() { return scaleOf(mainScreen()); }

TEST_F(IconGlass, SwitchOffLeavesTheHostsIcon)
{
    setSetting("iconEffects", false);
    id icon = glass::makeView("SBIconImageView", kIconFrame);
    const size_t hostSubviews = glass::subviewsOf(icon).size();
    setContentsScale(layerOf(icon), 1.0);

    moveIntoWindow(icon);
    EXPECT_EQ(overlayOf(icon), nullptr);
    EXPECT_EQ(glass::subviewsOf(icon).size(), hostSubviews);
    // The host's own move ran: it matches the contents scale to the screen's in a window.
    ASSERT_NE(screenScale(), 1.0);
    EXPECT_EQ(contentsScaleOf(layerOf(icon)), screenScale());
}

TEST_F(IconGlass, FirstMoveAddsOneOverlayWithTheRimAndTheInnerShadow)
{
    id icon = glass::makeView("SBIconImageView", kIconFrame);
    id window = moveIntoWindow(icon);

    id overlay = overlayOf(icon);
    ASSERT_NE(overlay, nullptr);
    EXPECT_EQ(glass::subviewsOf(icon).back(), overlay) << "topmost";
    EXPECT_EQ(frameOf(overlay), kIconFrame) << "the icon's frame, so offset inside it";
    EXPECT_EQ(backgroundColorOf(overlay), nullptr) << "transparent";
    EXPECT_TRUE(clipsToBounds(overlay));

    id layer = layerOf(overlay);
    EXPECT_TRUE(masksToBounds(layer));
    EXPECT_EQ(glass::textOf(cornerCurveOf(layer)), "circular");
    EXPECT_TRUE(hasContinuousCorners(layer));
    EXPECT_EQ(cornerRadiusOf(layer), 22) << "the default iconRadius";
    EXPECT_EQ(borderWidthOf(layer), 0.75);
    const std::array<double, 4> border = glass::rgbaOf(borderColorOf(layer));
    EXPECT_EQ(border, (std::array<double, 4> { 1, 1, 1, 0.1 }));
    EXPECT_TRUE(invertsShadow(layer));
    EXPECT_FLOAT_EQ(shadowOpacityOf(layer), 0.5f);
    EXPECT_EQ(shadowRadiusOf(layer), 2);
    EXPECT_NE(shadowPathOf(layer), nullptr);

    // Leaving the window, a move into another and the first window again: still one overlay,
    // the same view, with the frame it was made with although the icon has moved since.
    setFrame(icon, CGRectMake(10, 20, 80, 80));
    removeFromSuperview(icon);
    moveIntoWindow(icon);
    removeFromSuperview(icon);
    moveIntoWindow(icon, window);
    EXPECT_EQ(overlayOf(icon), overlay);
    EXPECT_EQ(glass::countOf(icon, overlay), 1);
    EXPECT_EQ(frameOf(overlay), kIconFrame);

    // An overlay still inside the icon stays where it is, at any depth: a view the host put on
    // top later stays on top, and so does an overlay moved into one of the icon's subviews.
    id badge = glass::makeView("UIView", CGRectZero);
    addSubview(icon, badge);
    removeFromSuperview(icon);
    EXPECT_EQ(glass::subviewsOf(icon).back(), badge);
    EXPECT_EQ(glass::countOf(icon, overlay), 1);
    addSubview(badge, overlay);
    moveIntoWindow(icon, window);
    EXPECT_EQ(glass::countOf(icon, overlay), 0);
    EXPECT_EQ(superviewOf(overlay), badge);
}

TEST_F(IconGlass, AnOverlaySomeoneRemovedComesBackOnTopAtTheNextMove)
{
    id icon = glass::makeView("SBIconImageView", kIconFrame);
    moveIntoWindow(icon);
    id overlay = overlayOf(icon);
    ASSERT_NE(overlay, nullptr);
    removeFromSuperview(overlay);
    addSubview(icon, glass::makeView("UIView", CGRectZero)); // the host adds a view

    removeFromSuperview(icon); // a move out of the window comes back too
    EXPECT_EQ(glass::subviewsOf(icon).back(), overlay);
    EXPECT_EQ(glass::countOf(icon, overlay), 1);
    EXPECT_EQ(overlayOf(icon), overlay) << "no second overlay is made";
}

TEST_F(IconGlass, FolderIconsKeepTheHostsLook)
{
    id folder = glass::makeView("SBFolderIconImageView", kIconFrame);
    const size_t hostSubviews = glass::subviewsOf(folder).size();
    moveIntoWindow(folder);
    EXPECT_EQ(overlayOf(folder), nullptr);
    EXPECT_EQ(glass::subviewsOf(folder).size(), hostSubviews);
}

TEST_F(IconGlass, ChangedSettingsReachTheNextMoveWithoutARestart)
{
    id icon = glass::makeView("SBIconImageView", kIconFrame);
    moveIntoWindow(icon);
    id layer = layerOf(overlayOf(icon));
    ASSERT_EQ(cornerRadiusOf(layer), 22);

    setSetting("iconRadius", 30);
    setSetting("shadowOpacity", 8);
    setSetting("shadowRadius", 5);
    removeFromSuperview(icon);
    EXPECT_EQ(cornerRadiusOf(layer), 30);
    EXPECT_FLOAT_EQ(shadowOpacityOf(layer), 0.8f);
    EXPECT_EQ(shadowRadiusOf(layer), 5);

    // Switched off later: the overlay stays as it was last set, and is no longer touched.
    setSetting("iconEffects", false);
    setSetting("iconRadius", 12);
    id overlay = overlayOf(icon);
    moveIntoWindow(icon);
    EXPECT_EQ(glass::countOf(icon, overlay), 1);
    EXPECT_EQ(cornerRadiusOf(layer), 30);
}

} // namespace
