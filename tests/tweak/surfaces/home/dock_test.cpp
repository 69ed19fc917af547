// The dock's glass, through the real install path: while "dockEffects" is on, a window move
// lays a thin rim over the dock's background, and every layout pass retunes the background
// material over the values the host's own layout gives it.
#include "tests/support/GlassChecks.h"
#include "tests/support/SpringBoardHost.h"

#include "platform/foundation/Geometry.h"
#include "platform/foundation/NSString.h"
#include "platform/materials/MaterialMessages.h"
#include "platform/toolkit/ConstraintMessages.h"
#include "platform/toolkit/LayerMessages.h"
#include "platform/toolkit/LayoutConstraints.h"
#include "platform/toolkit/ViewMessages.h"

#include <array>

namespace {

using glass::MaterialValues;
using glass::valuesOf;

using glass::layerOf;

// Full width at the bottom of the screen: 740 + 104 = 844. The expected rim frames below are in
// the dock's own coordinates, so they start from 0 and not from 740.
constexpr CGRect kDockFrame = CGRectMake(0, 740, 390, 104);

id rimOf(id dock) { return send<id()>(dock, SEL_("overlayGlassView")); }
id configurationOf(id dock) { return field(dock, "_visualConfiguration"); }

// The two looks are compared as a whole, so a retune that misses one value, or a host layout that
// leaves one behind, fails the test.
const MaterialValues kHostLook { false, true, 2, 1.0, "dock", "dock", false };
const MaterialValues kRetuned { true, false, 21, 0.5, "", "", true };

// A dock in a window of its own, laid out twice: the first pass places the background, the
// second solves the rim against the background's placed bottom edge.
id dockInWindow()
{
    id dock = glass::makeView("SBDockView", kDockFrame);
    id window = moveIntoWindow(dock);
    layoutPass(window);
    layoutPass(window);
    return dock;
}

using Dock = SpringBoardTest;

TEST_F(Dock, DockEffectsOffLeavesTheHostsDock)
{
    setSetting("dockEffects", false);
    id dock = glass::makeView("SBDockView", kDockFrame);
    // Counted before the move into a window, because that move is where a rim would be added.
    const size_t hostSubviews = glass::subviewsOf(dock).size();
    id window = moveIntoWindow(dock);
    layoutPass(window);
    EXPECT_EQ(rimOf(dock), nullptr);
    EXPECT_EQ(glass::subviewsOf(dock).size(), hostSubviews);
    EXPECT_EQ(device::activeConstraintCount(dock), 0);
    EXPECT_EQ(valuesOf(backgroundViewOf(dock)), kHostLook);
}

TEST_F(Dock, FirstMoveLaysOneRimOnTopOverTheBackgroundsInsetSpan)
{
    id dock = glass::makeView("SBDockView", kDockFrame);
    // Four different insets, so a swapped side shows up. The background becomes 390 - 12 - 8 = 370
    // wide and 104 - 4 - 10 = 90 high. The rim starts at the dock's top instead, so it is 4 + 90 =
    // 94 high. They are set before the move, when the rim's constraints are made.
    send<void(UIEdgeInsets)>(
        configurationOf(dock), SEL_("setDockBackgroundViewInsets:"), UIEdgeInsetsMake(4, 12, 10, 8));
    id window = moveIntoWindow(dock);

    id rim = rimOf(dock);
    ASSERT_NE(rim, nullptr);
    EXPECT_EQ(object_getClass(rim), objc_getClass("UIView")) << "a plain view, no material";
    EXPECT_EQ(glass::subviewsOf(dock).back(), rim);
    EXPECT_EQ(glass::countOf(dock, rim), 1);
    EXPECT_FALSE(translatesAutoresizingMaskIntoConstraints(rim));
    EXPECT_FALSE(isUserInteractionEnabled(rim));

    id rimLayer = layerOf(rim);
    id backgroundLayer = layerOf(backgroundViewOf(dock));
    EXPECT_EQ(cornerRadiusOf(rimLayer), cornerRadiusOf(backgroundLayer));
    // Without this the equality above would also hold for two square outlines.
    EXPECT_GT(cornerRadiusOf(rimLayer), 0);
    EXPECT_EQ(glass::textOf(cornerCurveOf(rimLayer)), "continuous") << "the background's curve";
    EXPECT_TRUE(hasContinuousCorners(rimLayer));
    EXPECT_TRUE(masksToBounds(rimLayer));
    EXPECT_EQ(borderWidthOf(rimLayer), 0.5);
    EXPECT_EQ(glass::rgbaOf(borderColorOf(rimLayer)), (std::array<double, 4> { 1, 1, 1, 0.1 }));
    // A rim only: no inner shadow, no prism sheen.
    EXPECT_EQ(shadowOpacityOf(rimLayer), 0.0f);
    EXPECT_FALSE(invertsShadow(rimLayer));
    EXPECT_EQ(send<id()>(rimLayer, SEL_("sublayers")), nullptr);

    EXPECT_EQ(device::activeConstraintCount(rim), 4);
    layoutPass(window);
    layoutPass(window);
    const CGRect background = frameOf(backgroundViewOf(dock));
    EXPECT_EQ(background, CGRectMake(12, 4, 370, 90)) << "the host's placement by the insets";
    EXPECT_EQ(frameOf(rim), CGRectMake(12, 0, 370, 94)) << "dock top to background bottom, leading +12, trailing -8";
}

TEST_F(Dock, LaterMovesRenewTheOutlineButKeepTheOneRimWhereItIs)
{
    id dock = dockInWindow();
    id rim = rimOf(dock);
    ASSERT_NE(rim, nullptr);
    // The host puts a view above the rim and its background gets a new radius from the layout.
    addSubview(dock, glass::makeView("UIView", CGRectZero));
    send<void(double)>(configurationOf(dock), SEL_("setDockBackgroundCornerRadius:"), 20);
    layoutPass(windowOf(dock));
    ASSERT_EQ(cornerRadiusOf(layerOf(backgroundViewOf(dock))), 20);
    EXPECT_EQ(cornerRadiusOf(layerOf(rim)), 31) << "the outline follows at moves only";

    const auto subviewsBefore = glass::subviewsOf(dock);
    // Leaving the window counts as a move too. That one call takes the radius from 31 to 20 and
    // adds four constraints, making 8, before the dock enters another window.
    removeFromSuperview(dock);
    EXPECT_EQ(rimOf(dock), rim);
    EXPECT_EQ(glass::subviewsOf(dock), subviewsBefore) << "no second rim, the first not moved";
    EXPECT_EQ(cornerRadiusOf(layerOf(rim)), 20);
    EXPECT_EQ(device::activeConstraintCount(rim), 8) << "four more, beside the first four";

    id window = moveIntoWindow(dock);
    layoutPass(window);
    EXPECT_EQ(frameOf(rim), CGRectMake(10, 0, 370, 94)) << "the duplicates agree";
}

TEST_F(Dock, ARimTakenOutOfTheDockIsAddedBackOnTopAtTheNextMove)
{
    id dock = dockInWindow();
    id rim = rimOf(dock);
    ASSERT_NE(rim, nullptr);
    // The dock still refers to the rim after it leaves the view tree, so the next move puts the
    // same object back and makes no second one.
    removeFromSuperview(rim);
    addSubview(dock, glass::makeView("UIView", CGRectZero));

    moveIntoWindow(dock);
    EXPECT_EQ(rimOf(dock), rim);
    EXPECT_EQ(glass::subviewsOf(dock).back(), rim);
    EXPECT_EQ(glass::countOf(dock, rim), 1);
}

TEST_F(Dock, EveryLayoutRetunesTheBackgroundOverTheHostsOwnValues)
{
    id dock = dockInWindow();
    EXPECT_EQ(valuesOf(backgroundViewOf(dock)), kRetuned);
    // Spoils one value between passes, to show that the retune is done again at each layout and
    // not just once.
    setRecipe(backgroundViewOf(dock), 7);
    layoutPass(windowOf(dock));
    EXPECT_EQ(valuesOf(backgroundViewOf(dock)), kRetuned);
}

TEST_F(Dock, DockEffectsTurnedOnAndOffWhileRunning)
{
    setSetting("dockEffects", false);
    id dock = dockInWindow();
    ASSERT_EQ(valuesOf(backgroundViewOf(dock)), kHostLook);

    setSetting("dockEffects", true);
    // The dock stays in its window here, so only the layout half of the effect can act. The rim
    // needs the move that follows.
    layoutPass(windowOf(dock));
    EXPECT_EQ(valuesOf(backgroundViewOf(dock)), kRetuned) << "the next layout retunes";
    EXPECT_EQ(rimOf(dock), nullptr) << "the rim waits for a move";
    moveIntoWindow(dock);
    id rim = rimOf(dock);
    ASSERT_NE(rim, nullptr);

    setSetting("dockEffects", false);
    // Changed while the switch is off, so a rim still at 31 proves that the move did not restyle
    // it. The 4 constraints are those of the single move made while it was on.
    send<void(double)>(configurationOf(dock), SEL_("setDockBackgroundCornerRadius:"), 20);
    id window = moveIntoWindow(dock);
    layoutPass(window);
    EXPECT_EQ(rimOf(dock), rim) << "kept, never removed";
    EXPECT_EQ(superviewOf(rim), dock);
    EXPECT_EQ(device::activeConstraintCount(rim), 4) << "no more constraints";
    EXPECT_EQ(cornerRadiusOf(layerOf(rim)), 31) << "no more restyling";
    EXPECT_EQ(valuesOf(backgroundViewOf(dock)), kHostLook) << "the host's own layout is left to stand";
}

TEST_F(Dock, ADockWithoutBackgroundGetsNoRimAndOneWithoutConfigurationSpansItsWidth)
{
    id bare = glass::makeView("SBDockView", kDockFrame);
    // Both the view and the field that points to it have to go, or the dock would still reach a
    // background that is no longer among its subviews.
    removeFromSuperview(backgroundViewOf(bare));
    clearField(bare, "_backgroundView");
    layoutPass(moveIntoWindow(bare));
    EXPECT_EQ(rimOf(bare), nullptr);
    EXPECT_EQ(device::activeConstraintCount(bare), 0);

    id unconfigured = glass::makeView("SBDockView", kDockFrame);
    clearField(unconfigured, "_visualConfiguration");
    id window = moveIntoWindow(unconfigured);
    layoutPass(window);
    layoutPass(window);
    ASSERT_NE(rimOf(unconfigured), nullptr);
    // With no configuration there are no insets to apply, so the rim covers the dock's full 390 by
    // 104.
    EXPECT_EQ(frameOf(rimOf(unconfigured)), CGRectMake(0, 0, 390, 104));
}

} // namespace
