// The Home Screen material view's glass, through the real install path: window moves lay a
// glass material beneath the host's backdrop views, pinned to the white tint, and every
// layout pass hides the host's backdrop and takes the blend out of its two blend views.
#include "tests/support/ColourComponents.h"
#include "tests/support/GlassChecks.h"
#include "tests/support/SpringBoardHost.h"

#include "platform/foundation/Geometry.h"
#include "platform/materials/MaterialMessages.h"
#include "platform/runtime/ObjectMessages.h"
#include "platform/toolkit/CGPath.h"
#include "platform/toolkit/ConstraintMessages.h"
#include "platform/toolkit/LayerMessages.h"
#include "platform/toolkit/LayoutConstraints.h"
#include "platform/toolkit/NSLayoutConstraint.h"
#include "platform/toolkit/UIImage.h"
#include "platform/toolkit/ViewMessages.h"
#include "platform/toolkit/internal/ActiveConstraints.h"

#include <array>

namespace {

using glass::layerOf;

// The origin is away from zero on purpose: the glass is laid out in the backdrop's own
// coordinates, so a correct result reads (0, 0, 330, 64) and cannot be mistaken for this frame.
constexpr CGRect kBackdropFrame = CGRectMake(30, 700, 330, 64);
constexpr std::array<double, 4> kWhite { 1, 1, 1, 1 };

// Every active constraint of `material` ties one of its edges to the same edge of `target`,
// with no constant; answers how many there are.
long expectPinnedTo(id material, id target)
{
    // The count is returned, not checked here, because it depends on how many moves the view has
    // been through: 4, 8 or 12 in the tests below. The checks are EXPECT ones since ASSERT needs a
    // function returning void.
    const auto constraints = device::activeConstraintsOf(material);
    for (const Ref<Object>& constraint : constraints) {
        EXPECT_EQ(secondItemOf(constraint), target);
        const long attribute = firstAttributeOf(constraint);
        // Tying an edge to a different one, say top to bottom, would still count as a constraint
        // but would shift or collapse the glass, so both attributes must match.
        EXPECT_EQ(secondAttributeOf(constraint), attribute);
        EXPECT_TRUE(attribute == NSLayoutAttributeTop || attribute == NSLayoutAttributeBottom
            || attribute == NSLayoutAttributeLeading || attribute == NSLayoutAttributeTrailing)
            << device::layoutAttributeName(attribute);
        EXPECT_EQ(constantOf(constraint), 0);
    }
    return static_cast<long>(constraints.size());
}

using HomeScreenMaterial = SpringBoardTest;

TEST_F(HomeScreenMaterial, FirstMoveLaysOneGlassBeneathTheHostViewsPinnedToTheWhiteTint)
{
    id backdrop = glass::makeView("SBHomeScreenMaterialView", kBackdropFrame);
    // Counted before the move, because the move is what inserts the glass; the host's own subviews
    // are there from construction.
    const size_t hostSubviews = glass::subviewsOf(backdrop).size();
    id window = moveIntoWindow(backdrop);

    id material = materialViewOf(backdrop);
    ASSERT_NE(material, nullptr);
    EXPECT_TRUE(isKindOf(material, objc_getClass("MTMaterialView")));
    // Fatal on a mismatch, which also guarantees that front() below has an element to return.
    ASSERT_EQ(glass::subviewsOf(backdrop).size(), hostSubviews + 1);
    // Subviews are ordered back to front, so the first one lies beneath all the others.
    EXPECT_EQ(glass::subviewsOf(backdrop).front(), material);

    EXPECT_EQ(recipeOf(material), 21);
    EXPECT_EQ(weightingOf(material), 0.5);
    EXPECT_TRUE(isRecipeDynamic(material));
    EXPECT_FALSE(isInPlaceFilteringEnabled(material));
    EXPECT_EQ(groupNameOf(material), nullptr);
    EXPECT_EQ(groupNameBaseOf(material), nullptr);
    // Left on, the autoresizing mask would be turned into constraints of its own that compete with
    // the four pins.
    EXPECT_FALSE(translatesAutoresizingMaskIntoConstraints(material));
    EXPECT_TRUE(clipsToBounds(material));

    id layer = layerOf(material);
    EXPECT_EQ(cornerRadiusOf(layer), 12.5);
    EXPECT_EQ(glass::textOf(cornerCurveOf(layer)), "continuous");
    EXPECT_TRUE(hasContinuousCorners(layer));
    EXPECT_EQ(borderWidthOf(layer), 0.4);
    EXPECT_EQ(glass::rgbaOf(borderColorOf(layer)), (std::array<double, 4> { 1, 1, 1, 0.1 }));
    EXPECT_TRUE(invertsShadow(layer));
    EXPECT_EQ(shadowOpacityOf(layer), 0.5f) << "the default inner shadow";
    EXPECT_NE(shadowPathOf(layer), nullptr);

    id whiteTint = field(backdrop, "_whiteTintView");
    // The pins are already active after the move alone; the frame they imply is only computed by
    // the layout pass on the next line.
    EXPECT_EQ(expectPinnedTo(material, whiteTint), 4);
    layoutPass(window);
    EXPECT_EQ(frameOf(material), frameOf(whiteTint));
    // The size is that of kBackdropFrame and the origin is zero, because frames are relative to
    // the superview.
    EXPECT_EQ(frameOf(material), CGRectMake(0, 0, 330, 64));
    // Shaded at the move while it had no size yet; the next layout renews the path.
    CGPathShape shadow;
    // Fatal, so that the checks below never read a shape the call did not fill in.
    ASSERT_TRUE(CGPathGetShape(shadowPathOf(layer), &shadow));
    EXPECT_EQ(shadow.rect, CGRectMake(0, 0, 330, 64));
    // The inner shadow's outline is rounded 2 less than the layer itself: 12.5 - 2 = 10.5.
    EXPECT_EQ(shadow.cornerRadius, 10.5);
}

// Each move adds one set of four pins and removes none, so the count tells the number of moves: 4
// after the first, 8 after the removal, 12 after the return.
TEST_F(HomeScreenMaterial, EveryMoveRestylesTheSameGlassBackAtTheBottomWithFourMoreAgreeingConstraints)
{
    id backdrop = glass::makeView("SBHomeScreenMaterialView", kBackdropFrame);
    moveIntoWindow(backdrop);
    id material = materialViewOf(backdrop);
    ASSERT_NE(material, nullptr);

    // The host lays a view of its own at the bottom, and something changes the glass.
    id hostView = glass::makeView("UIView", CGRectZero);
    // Index 0 is the very bottom, so the glass is pushed up to index 1 and has to be sent back by
    // the next move.
    insertSubview(backdrop, hostView, 0L);
    // Both this radius and the recipe below differ from the styled values 12.5 and 21, so finding
    // those again proves that the move restyled the view.
    setCornerRadius(layerOf(material), 3);
    setRecipe(material, 2);

    id whiteTint = field(backdrop, "_whiteTintView");
    auto expectRestyledAtTheBottom = [&](long constraints) {
        EXPECT_EQ(materialViewOf(backdrop), material) << "made once, kept";
        EXPECT_EQ(glass::countOf(backdrop, material), 1);
        const auto subviews = glass::subviewsOf(backdrop);
        // Guards the two index reads below. A failure here leaves only the lambda, and the test
        // goes on.
        ASSERT_GE(subviews.size(), 2u);
        EXPECT_EQ(subviews[0], material);
        EXPECT_EQ(subviews[1], hostView) << "the host's view now lies above the glass";
        EXPECT_EQ(cornerRadiusOf(layerOf(material)), 12.5);
        EXPECT_EQ(recipeOf(material), 21);
        EXPECT_EQ(expectPinnedTo(material, whiteTint), constraints);
    };
    removeFromSuperview(backdrop); // out of the window is a move too
    // Four pins from the first move and four from the removal.
    expectRestyledAtTheBottom(8);
    moveIntoWindow(backdrop);
    expectRestyledAtTheBottom(12);

    layoutPass(windowOf(backdrop));
    // All twelve constraints are edge to same edge with no constant, so they have the same single
    // solution as the first four.
    EXPECT_EQ(frameOf(material), frameOf(whiteTint)) << "the piled-up constraints agree";
}

TEST_F(HomeScreenMaterial, EveryLayoutHidesTheBackdropAndLeavesBothBlendViewsWhiteAndUnblended)
{
    id backdrop = glass::makeView("SBHomeScreenMaterialView", kBackdropFrame);
    id window = moveIntoWindow(backdrop);
    id background = backgroundViewOf(backdrop);
    id whiteTint = field(backdrop, "_whiteTintView");
    id colorBurn = field(backdrop, "_xColorBurnView");
    id plusD = field(backdrop, "_xPlusDView");
    // Without an image at the start, the tint checks in the loop would have nothing to look at.
    ASSERT_NE(imageOf(plusD), nullptr);

    // The host's own layout shows its backdrop and blends again on each pass; the glass wins
    // after it every time.
    for (int pass = 0; pass < 2; ++pass) {
        SCOPED_TRACE(pass);
        layoutPass(window);
        EXPECT_TRUE(isHidden(background));
        // The white tint is what the glass is pinned to. Hiding keeps it in layout, whereas taking
        // it out of the tree would take away the pins with it.
        EXPECT_TRUE(isHidden(whiteTint));
        EXPECT_EQ(superviewOf(whiteTint), backdrop) << "hidden, still in the tree";
        for (id blend : { colorBurn, plusD }) {
            EXPECT_EQ(compositingFilterOf(layerOf(blend)), nullptr);
            EXPECT_EQ(rgbaOf(tintColorOf(blend)), kWhite);
        }
        EXPECT_EQ(alphaOf(plusD), 0.75);
        // Fetched anew in each pass, since tinting a UIImage yields another image object instead
        // of changing the one held before.
        id image = imageOf(plusD);
        ASSERT_NE(image, nullptr);
        EXPECT_EQ(rgbaOf(UIImageTintColor(image)), kWhite);
    }

    // The layout hook must cope with a missing image and must not put one in its place.
    setImage(plusD, nullptr);
    layoutPass(window);
    EXPECT_EQ(imageOf(plusD), nullptr) << "no image re-tints to none";
}

TEST_F(HomeScreenMaterial, MissingFieldsSkipOnlyTheirOwnSteps)
{
    id backdrop = glass::makeView("SBHomeScreenMaterialView", kBackdropFrame);
    id whiteTint = field(backdrop, "_whiteTintView");
    // The view is taken out of the tree as well as out of the field, so neither way leads to it
    // any more.
    removeFromSuperview(whiteTint);
    clearField(backdrop, "_whiteTintView");
    clearField(backdrop, "_xColorBurnView");
    id window = moveIntoWindow(backdrop);
    layoutPass(window);

    id material = materialViewOf(backdrop);
    ASSERT_NE(material, nullptr);
    EXPECT_EQ(glass::subviewsOf(backdrop).front(), material);
    // The glass is still made and placed at the bottom; only the pinning is left out.
    EXPECT_EQ(device::activeConstraintCount(material), 0) << "nothing to pin to";
    EXPECT_TRUE(isHidden(backgroundViewOf(backdrop)));
    // The colour burn field is empty too, yet the step for the other blend view has still run.
    EXPECT_EQ(alphaOf(field(backdrop, "_xPlusDView")), 0.75);
}

TEST_F(HomeScreenMaterial, RestyledWithEverySurfaceSwitchOff)
{
    // All switches are off before the view exists, so neither its first move nor its first layout
    // ran with one on. The glass appears regardless, as it depends on none of these keys.
    for (const char* key : { "iconEffects", "widgetEffects", "dockEffects", "notificationEffects", "quickActionEffects",
             "libraryEffects", "folderEffects", "spotlightEffects", "menuEffects" })
        setSetting(key, false);
    id backdrop = glass::makeView("SBHomeScreenMaterialView", kBackdropFrame);
    id window = moveIntoWindow(backdrop);
    layoutPass(window);
    ASSERT_NE(materialViewOf(backdrop), nullptr);
    EXPECT_EQ(glass::subviewsOf(backdrop).front(), materialViewOf(backdrop));
    EXPECT_TRUE(isHidden(field(backdrop, "_whiteTintView")));
}

} // namespace
