// The home-screen host's own classes, as the tweak finds them: classes by name with the fields
// it reads, the host behaviours its replacements build on, and the boot that installs
// SpringBoardGroup over them.
#include "tests/support/SpringBoardHost.h"

#include "hosts/HostClasses.h"
#include "hosts/springboard/SBFluidSwitcherViewController.h"

#include "platform/foundation/Geometry.h"
#include "platform/foundation/NSString.h"
#include "platform/runtime/Runtime.h"
#include "platform/substrate/Substrate.h"

#include <set>
#include <string>
#include <utility>

namespace {

using HostClasses = SpringBoardTest;

// The class is looked up by name at run time, as a tweak would find it, so no host header is
// needed for the views made here. The reference that alloc returns goes to the autorelease pool:
// callers never release the view, and the current pool must outlast their use of it.
id makeHostView(const char* className, CGRect frame)
{
    return objc_autorelease(send<id(CGRect)>(send<id()>(objc_getClass(className), SEL_("alloc")), SEL_("initWithFrame:"), frame));
}

// Asks for the controller's view and drops the answer: a controller loads its view at the first
// request, and fields filled during that load would otherwise still be null when a test reads
// them.
id makeHostController(const char* className)
{
    id controller = objc_autorelease(send<id()>(objc_getClass(className), SEL_("new")));
    send<id()>(controller, SEL_("view"));
    return controller;
}

// What the tweak's readField does: the ivar of the object's own class chain, read plainly.
id readIvar(id object, const char* field)
{
    // The lookup climbs the superclasses, so `_imageView` is found on an SBFolderIconImageView
    // although SBIconImageView declares it. Null comes back both for a field that does not exist
    // and for one that holds nothing. The object is handed over without a retain, so it is good
    // only while its owner keeps it.
    Ivar ivar = class_getInstanceVariable(object_getClass(object), field);
    return ivar ? object_getIvar(object, ivar) : nullptr;
}

bool isKind(id object, const char* className) { return object_isKindOfClass(object, objc_getClass(className)); }

TEST_F(HostClasses, EachFieldTheTweakReadsHoldsTheHostsView)
{
    // `controller` picks the helper that makes the object, since controllers take no frame. `kind`
    // may name a superclass of what the field holds, because isKind accepts subclasses.
    struct Case {
        const char* className;
        bool controller;
        const char* field;
        const char* kind;
    };
    const Case cases[] = {
        { "SBHStackConfigurationViewController", true, "_backgroundMaterialView", "MTMaterialView" },
        { "SBHStackConfigurationApertureView", false, "_backgroundFilterView", "UIView" },
        { "SBHStackConfigurationApertureView", false, "_backgroundMaterialView", "MTMaterialView" },
        { "SBHomeScreenMaterialView", false, "_backgroundView", "MTMaterialView" },
        { "SBHomeScreenMaterialView", false, "_whiteTintView", "UIView" },
        { "SBHomeScreenMaterialView", false, "_xColorBurnView", "UIView" },
        { "SBHomeScreenMaterialView", false, "_xPlusDView", "UIImageView" },
        { "SBDockView", false, "_backgroundView", "MTMaterialView" },
        { "SBDockView", false, "_visualConfiguration", "SBDockViewVisualConfiguration" },
        { "SBFolderIconImageView", false, "_imageView", "UIImageView" }, // declared by SBIconImageView
    };
    // An ASSERT ends the whole test at the first class or field that is missing, leaving the later
    // rows unchecked; a field of the wrong kind only marks a failure and the loop goes on. The
    // trace names the row in either message.
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.className) + " " + c.field);
        ASSERT_NE(objc_getClass(c.className), nullptr);
        id object = c.controller ? makeHostController(c.className) : makeHostView(c.className, CGRectMake(0, 0, 120, 80));
        id held = readIvar(object, c.field);
        ASSERT_NE(held, nullptr);
        EXPECT_TRUE(isKind(held, c.kind)) << object_getClassName(held);
    }
    // An unknown field reads as null, which is what lets the null check in the loop catch a
    // renamed field.
    EXPECT_EQ(readIvar(makeHostView("SBDockView", CGRectZero), "_noSuchField"), nullptr);
}

TEST_F(HostClasses, FolderIconsAreIconsAndTheHostsViewsAreViews)
{
    EXPECT_TRUE(class_isSubclassOf(objc_getClass("SBFolderIconImageView"), objc_getClass("SBIconImageView")));
    for (const char* name : { "SBIconImageView", "SBHWidgetContainerView", "SBHStackConfigurationApertureView",
             "SBHomeScreenMaterialView", "SBDockView" })
        EXPECT_TRUE(class_isSubclassOf(objc_getClass(name), objc_getClass("UIView"))) << name;
    for (const char* name : { "SBFluidSwitcherViewController", "SBHStackConfigurationViewController" })
        EXPECT_TRUE(class_isSubclassOf(objc_getClass(name), objc_getClass("UIViewController"))) << name;
}

TEST_F(HostClasses, TheHomeScreenMaterialViewStartsWithItsBlendFiltersAndGrain)
{
    // The view is neither put in a window nor laid out by this test, so the values below are those
    // it has from being made, before the tweak's didMoveToWindow and layoutSubviews rows come into
    // play.
    id material = makeHostView("SBHomeScreenMaterialView", CGRectMake(0, 0, 64, 26));
    id plusD = readIvar(material, "_xPlusDView");
    EXPECT_NE(send<id()>(plusD, SEL_("image")), nullptr);
    id plusDLayer = send<id()>(plusD, SEL_("layer"));
    EXPECT_EQ(NSStringView(send<id()>(plusDLayer, SEL_("compositingFilter"))), "plusD");
    EXPECT_NE(send<id()>(plusDLayer, SEL_("filters")), nullptr);
    id colorBurnLayer = send<id()>(readIvar(material, "_xColorBurnView"), SEL_("layer"));
    EXPECT_EQ(NSStringView(send<id()>(colorBurnLayer, SEL_("compositingFilter"))), "colorBurnBlendMode");
    EXPECT_EQ(send<id()>(material, SEL_("backgroundView")), readIvar(material, "_backgroundView"));
    EXPECT_FALSE(send<bool()>(readIvar(material, "_backgroundView"), SEL_("isHidden")));
    EXPECT_FALSE(send<bool()>(readIvar(material, "_whiteTintView"), SEL_("isHidden")));
}

TEST_F(HostClasses, TheDocksLayoutPutsItsOwnBackgroundMaterialBackOnEveryPass)
{
    // Switched off before the dock enters a window, because SpringBoardGroup also hooks
    // SBDockView's didMoveToWindow and layoutSubviews, and this test is about the host's own
    // values.
    setSetting("dockEffects", false);
    id dock = makeHostView("SBDockView", CGRectMake(0, 738, 390, 106));
    id window = moveIntoWindow(dock);
    layoutPass(window);
    id background = send<id()>(dock, SEL_("backgroundView"));
    ASSERT_NE(background, nullptr);

    // Each material value is moved away from what the host gives it, for example recipe 21 against
    // 2 and weighting 0.5 against 1.0, so only the second layout pass can make the checks below
    // hold.
    send<void(bool)>(background, SEL_("setInPlaceFilteringEnabled:"), true);
    send<void(bool)>(background, SEL_("setRecipeDynamic:"), false);
    send<void(long)>(background, SEL_("setRecipe:"), 21L);
    send<void(double)>(background, SEL_("setWeighting:"), 0.5);
    send<void(id)>(background, SEL_("setGroupName:"), nullptr);
    send<void(id)>(background, SEL_("setGroupNameBase:"), nullptr);
    // The insets are input to the layout, not something it puts back: the pass must use them for
    // the frame and leave them as set.
    id configuration = readIvar(dock, "_visualConfiguration");
    send<void(UIEdgeInsets)>(configuration, SEL_("setDockBackgroundViewInsets:"), UIEdgeInsetsMake(0, 12, 10, 8));
    layoutPass(window);

    EXPECT_FALSE(send<bool()>(background, SEL_("isInPlaceFilteringEnabled")));
    EXPECT_TRUE(send<bool()>(background, SEL_("recipeDynamic")));
    EXPECT_EQ(send<long()>(background, SEL_("recipe")), 2);
    EXPECT_EQ(send<double()>(background, SEL_("weighting")), 1.0);
    EXPECT_EQ(NSStringView(send<id()>(background, SEL_("groupName"))), "dock");
    EXPECT_EQ(NSStringView(send<id()>(background, SEL_("groupNameBase"))), "dock");
    // The dock is 390 by 106 and the insets are top 0, left 12, bottom 10, right 8: x is 12, y is
    // 0, the width 390 - 12 - 8 = 370 and the height 106 - 0 - 10 = 96.
    EXPECT_EQ(send<CGRect()>(background, SEL_("frame")), CGRectMake(12, 0, 370, 96));
    const UIEdgeInsets insets = send<UIEdgeInsets()>(configuration, SEL_("dockBackgroundViewInsets"));
    EXPECT_EQ(insets.left, 12);
    EXPECT_EQ(insets.right, 8);
    id backgroundLayer = send<id()>(background, SEL_("layer"));
    EXPECT_GT(send<double()>(backgroundLayer, SEL_("cornerRadius")), 0);
    EXPECT_EQ(NSStringView(send<id()>(backgroundLayer, SEL_("cornerCurve"))), "continuous");
}

TEST_F(HostClasses, AWidgetContainerClipsToItsOutlineAgainOnEveryPass)
{
    setSetting("widgetEffects", false);
    id widget = makeHostView("SBHWidgetContainerView", CGRectMake(20, 64, 350, 164));
    id window = moveIntoWindow(widget);
    id layer = send<id()>(widget, SEL_("layer"));
    EXPECT_GT(send<double()>(layer, SEL_("cornerRadius")), 0);
    // Clipping is undone after the move into the window, so the pass that follows has to be what
    // restores it.
    send<void(bool)>(layer, SEL_("setMasksToBounds:"), false);
    layoutPass(window);
    EXPECT_TRUE(send<bool()>(layer, SEL_("masksToBounds")));
}

// The view four levels above a widget, and the controller owning it.
id fourthAncestorsController(id widget)
{
    // The count starts at the widget itself, so its direct superview is level one. The chain may
    // run out early: for a widget on a bare page, level two is already null, and the remaining
    // messages go to null and must give null back.
    id ancestor = widget;
    for (int level = 0; level < 4; ++level)
        ancestor = send<id()>(ancestor, SEL_("superview"));
    return send<id()>(ancestor, SEL_("_viewControllerForAncestor"));
}

TEST_F(HostClasses, AWidgetOnTheSwitchersCardHasTheSwitcherFourViewsUp)
{
    id switcher = makeHostController("SBFluidSwitcherViewController");
    id widget = makeHostView("SBHWidgetContainerView", CGRectMake(20, 64, 254, 164));
    send<void(id)>(SBFluidSwitcherViewControllerWidgetHostView(switcher), SEL_("addSubview:"), widget);
    EXPECT_EQ(fourthAncestorsController(widget), switcher);

    // On a home screen page the chain ends before any switcher.
    id page = makeHostView("UIView", CGRectMake(0, 0, 390, 700));
    // Adding the widget here also takes it out of the switcher's card, so the same widget serves
    // both cases.
    send<void(id)>(page, SEL_("addSubview:"), widget);
    EXPECT_EQ(fourthAncestorsController(widget), nullptr);
}

// Every method row of SpringBoardGroup whose class the home-screen host has.
const std::set<std::pair<std::string, std::string>> kHostRows = {
    { "MTMaterialLayer", "_configureIfNecessaryWithSettingsInterpolator:" },
    { "MTMaterialLayer", "layoutSublayers" },
    { "SBIconImageView", "didMoveToWindow" },
    { "SBHWidgetContainerView", "didMoveToWindow" },
    { "SBHWidgetContainerView", "layoutSubviews" },
    { "SBHStackConfigurationViewController", "_setupBackgroundInContainer:" },
    { "SBHStackConfigurationApertureView", "layoutSubviews" },
    { "SBHomeScreenMaterialView", "didMoveToWindow" },
    { "SBHomeScreenMaterialView", "layoutSubviews" },
    { "SBDockView", "didMoveToWindow" },
    { "SBDockView", "layoutSubviews" },
};

TEST(SpringBoardBoot, InstallsSpringBoardGroupOverEveryRowOfTheHostsClasses)
{
    // These tests have no fixture, so each asks for the shared host itself; the hook calls read
    // below come from its boot.
    SpringBoardHost::shared();
    std::set<std::pair<std::string, std::string>> installed;
    for (const HookCall& call : substrateHookCalls()) {
        if (call.installed)
            installed.emplace(call.className, call.selector);
    }
    // The check runs one way: a hook installed beyond the list passes unnoticed, so a new row for
    // a host class must be added to kHostRows to be covered.
    for (const auto& row : kHostRows)
        EXPECT_TRUE(installed.count(row)) << row.first << " " << row.second << " was not installed";
}

TEST(SpringBoardBoot, TheHostsScenesAreNamedAndBuild)
{
    SpringBoardHost::shared();
    // Without a fixture, the pool here takes the autoreleased objects that building the scenes
    // leaves.
    AutoreleasePool pool;
    const std::vector<HostScene> scenes = hostScenes("com.apple.springboard");
    std::set<std::string> names;
    for (const HostScene& scene : scenes) {
        // The insert reports false for a name already seen, which is how a duplicate shows.
        EXPECT_TRUE(names.insert(scene.name).second) << "two surfaces named " << scene.name;
        EXPECT_NE(scene.build(), nullptr) << scene.name;
    }
    // The least set of scenes; others may be added without changing this test.
    for (const char* expected : { "homeScreen", "appSwitcher", "stackConfiguration" })
        EXPECT_TRUE(names.count(expected)) << expected;
    EXPECT_TRUE(hostScenes("com.apple.Preferences").empty());
}

} // namespace
