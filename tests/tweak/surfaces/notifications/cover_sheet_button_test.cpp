// The cover sheet's quick-action buttons through the real install path: a button made while
// "quickActionEffects" is on wears one glass disc behind its own views, and its host background
// effect view shows only faintly while selected; with the switch off the button is the host's.
#include "tests/support/GlassChecks.h"
#include "tests/support/SpringBoardHost.h"
#include "tests/support/UniqueNames.h"

#include "platform/foundation/Geometry.h"
#include "platform/materials/MaterialMessages.h"
#include "platform/runtime/ClassTable.h"
#include "platform/toolkit/ControlMessages.h"
#include "platform/toolkit/LayerMessages.h"
#include "platform/toolkit/ViewMessages.h"

#include <string>
#include <vector>

namespace {

using glass::valuesOf;

using CoverSheetButtons = SpringBoardTest;

constexpr CGRect kDiscFrame = CGRectMake(18, 18, 50, 50);
constexpr double kHostUnselectedAlpha = 0.75; // the host's own look of an unselected button

id makeButton(CGRect frame = CGRectMake(28, 730, 86, 86)) { return glass::makeView("UICoverSheetButton", frame); }
id effectViewOf(id button) { return field(button, "_backgroundEffectView"); }
double effectAlpha(id button) { return alphaOf(effectViewOf(button)); }

TEST_F(CoverSheetButtons, WithTheSwitchOffTheButtonIsTheHostsOwn)
{
    setSetting("quickActionEffects", false);
    id button = makeButton();
    EXPECT_EQ(materialViewOf(button), nullptr);
    const std::vector<id> subviews = glass::subviewsOf(button);
    ASSERT_EQ(subviews.size(), 2u);
    EXPECT_EQ(subviews[0], effectViewOf(button));
    EXPECT_EQ(effectAlpha(button), kHostUnselectedAlpha);
    setSelected(button, true);
    EXPECT_EQ(effectAlpha(button), 1.0);
    setSelected(button, false);
    EXPECT_EQ(effectAlpha(button), kHostUnselectedAlpha);
}

TEST_F(CoverSheetButtons, AButtonMadeWhileOnHasOneDiscBehindItsViewsWhateverItsFrame)
{
    for (const CGRect frame : { CGRectMake(28, 730, 86, 86), CGRectMake(0, 0, 160, 60), CGRectZero }) {
        SCOPED_TRACE(testing::PrintToString(frame));
        id button = makeButton(frame);
        id disc = materialViewOf(button);
        ASSERT_NE(disc, nullptr);
        const std::vector<id> subviews = glass::subviewsOf(button);
        ASSERT_EQ(subviews.size(), 3u) << "the disc, the host's effect view and its glyph";
        EXPECT_EQ(subviews[0], disc);
        EXPECT_EQ(glass::countOf(button, disc), 1);
        EXPECT_EQ(frameOf(disc), kDiscFrame);
        EXPECT_EQ(valuesOf(disc), (glass::MaterialValues { false, true, 21, 0.5, "", "", true }));
        EXPECT_EQ(cornerRadiusOf(glass::layerOf(disc)), 25.0);
        EXPECT_TRUE(masksToBounds(glass::layerOf(disc)));
        EXPECT_EQ(effectAlpha(button), 0.0) << "unselected: the host's effect view is hidden";
    }
}

TEST_F(CoverSheetButtons, TheDiscStaysWhereItWasMadeThroughLayoutAndResizing)
{
    id button = makeButton();
    id disc = materialViewOf(button);
    setFrame(button, CGRectMake(20, 700, 120, 120));
    layoutPass(moveIntoWindow(button));
    layoutPass(windowOf(button));
    EXPECT_EQ(frameOf(disc), kDiscFrame);
    EXPECT_EQ(glass::subviewsOf(button).front(), disc);
    EXPECT_EQ(glass::countOf(button, disc), 1);
}

TEST_F(CoverSheetButtons, TheEffectViewFollowsEachSelectionWhileOn)
{
    id button = makeButton();
    setSelected(button, true);
    EXPECT_EQ(effectAlpha(button), 0.25);
    setSelected(button, false);
    EXPECT_EQ(effectAlpha(button), 0.0);

    // Off, the host's own look of each state comes back; the disc stays.
    setSetting("quickActionEffects", false);
    setSelected(button, true);
    EXPECT_EQ(effectAlpha(button), 1.0);
    EXPECT_NE(materialViewOf(button), nullptr);

    // On again: from the next selection, but an old button made while off gets no disc.
    id madeWhileOff = makeButton();
    setSetting("quickActionEffects", true);
    setSelected(madeWhileOff, true);
    EXPECT_EQ(effectAlpha(madeWhileOff), 0.25);
    EXPECT_EQ(materialViewOf(madeWhileOff), nullptr);
}

// A host button that is already selected as its initialiser returns: a subclass whose
// selection state answers yes from the start.
Class alwaysSelectedButtonClass()
{
    static Class cls = defineClass({
        .name = uniqueName("SelectedCoverSheetButton").c_str(),
        .superclass = objc_getClass("UICoverSheetButton"),
        .methods = {
            { "isSelected", +[](id, SEL) { return true; } },
        },
    });
    return cls;
}

TEST_F(CoverSheetButtons, AButtonSelectedAsItIsMadeStartsFaint)
{
    id button = objc_autorelease(send<id(CGRect)>(
        send<id()>(alwaysSelectedButtonClass(), SEL_("alloc")), SEL_("initWithFrame:"), CGRectMake(0, 0, 86, 86)));
    EXPECT_EQ(effectAlpha(button), 0.25);
    EXPECT_NE(materialViewOf(button), nullptr);
}

} // namespace
