// Widget rims and the stack-configuration screen's materials, through the real install path:
// window moves and layout passes of the host's own widget containers, the app switcher and
// the stack-configuration controller reach the tweak's replacements.
#include "tests/support/GlassChecks.h"
#include "tests/support/SpringBoardHost.h"

#include "hosts/springboard/SBFluidSwitcherViewController.h"

#include "platform/foundation/Geometry.h"
#include "platform/materials/MaterialMessages.h"
#include "platform/toolkit/ControllerMessages.h"
#include "platform/toolkit/LayerMessages.h"
#include "platform/toolkit/ViewMessages.h"

#include <array>

namespace {

using glass::layerOf;

constexpr CGRect kWidgetFrame = CGRectMake(20, 60, 170, 170);

id rimOf(id container) { return send<id()>(container, SEL_("overlayGlassView")); }
bool clips(id view) { return masksToBounds(layerOf(view)); }
float viewShadowOpacity(id view) { return shadowOpacityOf(layerOf(view)); }
double viewBorderWidth(id view) { return borderWidthOf(layerOf(view)); }

// A switcher in a window of its own, and the page of its card: a widget put there has the
// switcher's view as its fourth ancestor.
struct Switcher {
    Switcher()
        : controller(adopt(send<id()>(objc_getClass("SBFluidSwitcherViewController"), SEL_("new"))))
        , window(moveIntoWindow(viewOf(controller)))
        , widgetHost(SBFluidSwitcherViewControllerWidgetHostView(controller))
    {
    }
    Ref<Object> controller;
    id window;
    id widgetHost;
};

using Widgets = SpringBoardTest;

TEST_F(Widgets, SwitchOffLeavesTheHostsWidget)
{
    setSetting("widgetEffects", false);
    Switcher switcher;
    id widget = glass::makeView("SBHWidgetContainerView", kWidgetFrame);
    const size_t hostSubviews = glass::subviewsOf(widget).size();
    addSubview(switcher.widgetHost, widget);
    layoutPass(switcher.window);
    EXPECT_EQ(rimOf(widget), nullptr);
    EXPECT_EQ(glass::subviewsOf(widget).size(), hostSubviews);
    EXPECT_TRUE(clips(widget)) << "the host's own clipping, even in the switcher";
}

TEST_F(Widgets, AWidgetOnTheHomeScreenGetsOneRimShapedLikeItsContainer)
{
    id widget = glass::makeView("SBHWidgetContainerView", kWidgetFrame);
    id window = moveIntoWindow(widget);

    id rim = rimOf(widget);
    ASSERT_NE(rim, nullptr);
    EXPECT_EQ(glass::subviewsOf(widget).back(), rim) << "topmost";
    EXPECT_EQ(frameOf(rim), CGRectMake(0, 0, 170, 170)) << "the container's bounds";
    EXPECT_EQ(backgroundColorOf(rim), nullptr);
    EXPECT_TRUE(clipsToBounds(rim));
    id rimLayer = layerOf(rim);
    id containerLayer = layerOf(widget);
    EXPECT_EQ(glass::textOf(cornerCurveOf(rimLayer)), glass::textOf(cornerCurveOf(containerLayer)));
    EXPECT_EQ(glass::textOf(cornerCurveOf(rimLayer)), "continuous") << "the host's outline";
    EXPECT_EQ(cornerRadiusOf(rimLayer), cornerRadiusOf(containerLayer));
    EXPECT_GT(cornerRadiusOf(rimLayer), 0);
    EXPECT_TRUE(masksToBounds(rimLayer));
    EXPECT_TRUE(hasContinuousCorners(rimLayer));
    EXPECT_EQ(viewBorderWidth(rim), 0.4);
    EXPECT_EQ(glass::rgbaOf(borderColorOf(rimLayer)), (std::array<double, 4> { 1, 1, 1, 0.1 }));
    EXPECT_TRUE(invertsShadow(rimLayer));
    EXPECT_EQ(shadowRadiusOf(rimLayer), 2);

    // Out of the window and back, with a new size in between: the same rim, once, its frame
    // the one it was made with.
    setFrame(widget, CGRectMake(20, 60, 360, 170));
    removeFromSuperview(widget);
    moveIntoWindow(widget, window);
    EXPECT_EQ(rimOf(widget), rim);
    EXPECT_EQ(glass::countOf(widget, rim), 1);
    EXPECT_EQ(frameOf(rim), CGRectMake(0, 0, 170, 170));

    // A view the host puts on top later stays there; a rim someone took out comes back on top.
    id badge = glass::makeView("UIView", CGRectZero);
    addSubview(widget, badge);
    removeFromSuperview(widget);
    EXPECT_EQ(glass::subviewsOf(widget).back(), badge);
    removeFromSuperview(rim);
    moveIntoWindow(widget, window);
    EXPECT_EQ(glass::subviewsOf(widget).back(), rim);
}

TEST_F(Widgets, InTheAppSwitcherTheRimGoesFlatAndTheWidgetStopsClipping)
{
    Switcher switcher;
    id widget = glass::makeView("SBHWidgetContainerView", kWidgetFrame);
    addSubview(switcher.widgetHost, widget);
    id rim = rimOf(widget);
    ASSERT_NE(rim, nullptr);

    layoutPass(switcher.window);
    EXPECT_EQ(viewShadowOpacity(rim), 0.0f);
    EXPECT_EQ(viewBorderWidth(rim), 0.0);
    EXPECT_FALSE(clips(widget)) << "after the host's own layout clipped it";

    // Back on the Home Screen: the rim and the clipping come back at the next layout.
    id homeScreen = moveIntoWindow(widget);
    layoutPass(homeScreen);
    EXPECT_EQ(rimOf(widget), rim);
    EXPECT_FLOAT_EQ(viewShadowOpacity(rim), 0.5f);
    EXPECT_EQ(viewBorderWidth(rim), 0.4);
    EXPECT_TRUE(clips(widget));
}

TEST_F(Widgets, OnlyTheFourthAncestorsControllerCounts)
{
    Switcher switcher;
    // One level closer to the switcher's view: its fourth ancestor is the window, no controller's view.
    id card = superviewOf(switcher.widgetHost);
    id widget = glass::makeView("SBHWidgetContainerView", kWidgetFrame);
    addSubview(card, widget);
    layoutPass(switcher.window);
    EXPECT_FLOAT_EQ(viewShadowOpacity(rimOf(widget)), 0.5f);
    EXPECT_TRUE(clips(widget));

    // Four plain views under another controller's view: not the switcher either.
    Ref<Object> other = adopt(send<id()>(objc_getClass("UIViewController"), SEL_("new")));
    id parent = viewOf(other);
    id window = moveIntoWindow(parent);
    for (int level = 0; level < 3; ++level) {
        id child = glass::makeView("UIView", CGRectMake(0, 0, 300, 300));
        addSubview(parent, child);
        parent = child;
    }
    id elsewhere = glass::makeView("SBHWidgetContainerView", kWidgetFrame);
    addSubview(parent, elsewhere);
    layoutPass(window);
    EXPECT_FLOAT_EQ(viewShadowOpacity(rimOf(elsewhere)), 0.5f);
    EXPECT_TRUE(clips(elsewhere));
}

TEST_F(Widgets, LayoutSetsTheFixedOpacityNotTheUsersShadowOpacity)
{
    setSetting("shadowOpacity", 8);
    id widget = glass::makeView("SBHWidgetContainerView", kWidgetFrame);
    id window = moveIntoWindow(widget);
    id rim = rimOf(widget);
    EXPECT_FLOAT_EQ(viewShadowOpacity(rim), 0.8f) << "the inner shadow at the move";
    layoutPass(window);
    EXPECT_FLOAT_EQ(viewShadowOpacity(rim), 0.5f);
}

TEST_F(Widgets, AWidgetPlacedWhileOffHasNoRimAndOnlyItsClippingFollowsTheSwitcher)
{
    setSetting("widgetEffects", false);
    Switcher switcher;
    id widget = glass::makeView("SBHWidgetContainerView", kWidgetFrame);
    addSubview(switcher.widgetHost, widget);
    setSetting("widgetEffects", true);

    layoutPass(switcher.window);
    EXPECT_EQ(rimOf(widget), nullptr) << "layout makes no rim";
    EXPECT_FALSE(clips(widget));
}

using StackConfiguration = SpringBoardTest;

// The stack-configuration retune: recipe 20 at weighting 0.5, drawn in place, fixed (not
// following the appearance) and out of the host's shared material group.
void expectStackRetune(id material)
{
    ASSERT_NE(material, nullptr);
    EXPECT_EQ(recipeOf(material), 20);
    EXPECT_EQ(weightingOf(material), 0.5);
    EXPECT_TRUE(isInPlaceFilteringEnabled(material));
    EXPECT_FALSE(isRecipeDynamic(material));
    EXPECT_EQ(groupNameOf(material), nullptr);
    EXPECT_EQ(groupNameBaseOf(material), nullptr);
}

TEST_F(StackConfiguration, BothBackgroundsAreRetunedWhateverTheSwitchesSay)
{
    for (const char* key : { "widgetEffects", "iconEffects", "dockEffects", "libraryEffects", "folderEffects" })
        setSetting(key, false);
    Ref<Object> controller = adopt(send<id()>(objc_getClass("SBHStackConfigurationViewController"), SEL_("new")));
    id view = viewOf(controller); // the host sets its background up as the view loads
    expectStackRetune(field(controller, "_backgroundMaterialView"));

    // The host gets the container it was given.
    id container = glass::makeView("UIView", CGRectMake(0, 0, 200, 300));
    send<void(id)>(controller, SEL_("_setupBackgroundInContainer:"), container);
    id material = field(controller, "_backgroundMaterialView");
    EXPECT_EQ(glass::subviewsOf(container).front(), material);
    EXPECT_EQ(frameOf(material), CGRectMake(0, 0, 200, 300));
    expectStackRetune(material);

    id aperture = field(controller, "_apertureView");
    ASSERT_NE(aperture, nullptr);
    layoutPass(moveIntoWindow(view));
    EXPECT_TRUE(isHidden(field(aperture, "_backgroundFilterView")));
    expectStackRetune(field(aperture, "_backgroundMaterialView"));
    // The host's own look comes back at every pass, and the retune after it again.
    layoutPass(windowOf(view));
    expectStackRetune(field(aperture, "_backgroundMaterialView"));
    EXPECT_TRUE(isHidden(field(aperture, "_backgroundFilterView")));
}

} // namespace
