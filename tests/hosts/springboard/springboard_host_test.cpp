// The home-screen host's own classes, as the tweak finds them: classes by name with the fields
// it reads, the host behaviours its replacements build on, and the boot that installs
// SpringBoardGroup over them.
#include "tests/support/HomeScreenHostRows.h"
#include "tests/support/SpringBoardHost.h"
#include "tests/support/ViewProbes.h"

#include "hosts/HostApps.h"
#include "hosts/springboard/SBFluidSwitcherViewController.h"

#include "platform/foundation/CollectionMessages.h"
#include "platform/foundation/Geometry.h"
#include "platform/foundation/NSString.h"
#include "platform/materials/MaterialMessages.h"
#include "platform/runtime/Runtime.h"
#include "platform/substrate/Substrate.h"
#include "platform/toolkit/ControllerMessages.h"
#include "platform/toolkit/LayerMessages.h"
#include "platform/toolkit/ViewMessages.h"

#include <nlohmann/json.hpp>

#include <map>
#include <set>
#include <string>
#include <utility>

namespace {

using HostClasses = SpringBoardTest;

// The caller gets an autoreleased object and does not own it. It stays alive until the surrounding
// pool drains, or longer if a superview retains it.
id makeHostView(const char* className, CGRect frame)
{
    return objc_autorelease(
        send<id(CGRect)>(send<id()>(objc_getClass(className), SEL_("alloc")), SEL_("initWithFrame:"), frame));
}

// Asking for the view makes the controller load it now. Without that, fields filled during view
// loading would still be null when a test reads them. The reference from new is balanced by the
// autorelease.
id makeHostController(const char* className)
{
    id controller = objc_autorelease(send<id()>(objc_getClass(className), SEL_("new")));
    viewOf(controller);
    return controller;
}

// Subclasses count as well, so an expected kind of UIView accepts any view class.
bool isKind(id object, const char* className) { return object_isKindOfClass(object, objc_getClass(className)); }

TEST_F(HostClasses, EachFieldTheTweakReadsHoldsTheHostsView)
{
    // The controller flag picks the maker: true builds through new and loads the view, false
    // builds a view with a frame. The kind is the least the field's object must be, not its exact
    // class.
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
        { "SBHLibrarySearchController", true, "_searchBackgroundView", "MTMaterialView" },
        { "SBHSearchTextField", false, "_backgroundView", "MTMaterialView" },
        { "SBHSearchTextField", false, "_placeholderLabel", "UILabel" },
        { "SBHLibraryCategoryIconViewController", true, "_backgroundView", "UIView" },
        { "SBHomeScreenOverlayViewController", true, "_backgroundView", "MTMaterialView" },
        { "SBFolderScrollAccessoryView", false, "_backgroundView", "MTMaterialView" },
        { "SBSearchBackdropView", false, "_materialView", "MTMaterialView" },
        { "SBFolderControllerBackgroundView", false, "_materialView", "MTMaterialView" },
        { "NCNotificationSeamlessContentView", false, "_importantTextLabel", "UILabel" },
        { "NCNotificationViewControllerView", false, "_stackDimmingView", "NCNotificationListStackDimmingOverlayView" },
        { "NCNotificationViewControllerView", false, "_contentView", "NCNotificationSeamlessContentView" },
        { "UICoverSheetButton", false, "_backgroundEffectView", "UIVisualEffectView" },
    };
    for (const Case& c : cases) {
        // Names the class and field in each failure of this round. The fatal assertions leave the
        // whole test, so rows after a missing class or a null field are not tried.
        SCOPED_TRACE(std::string(c.className) + " " + c.field);
        ASSERT_NE(objc_getClass(c.className), nullptr);
        id object
            = c.controller ? makeHostController(c.className) : makeHostView(c.className, CGRectMake(0, 0, 120, 80));
        id held = field(object, c.field);
        ASSERT_NE(held, nullptr);
        EXPECT_TRUE(isKind(held, c.kind)) << object_getClassName(held);
    }
    // An unknown name must answer null. Otherwise the non-null checks above would prove nothing
    // about the fields they name.
    EXPECT_EQ(field(makeHostView("SBDockView", CGRectZero), "_noSuchField"), nullptr);
}

// These relations matter to code that treats the objects through their base class, such as reading
// a field declared by SBIconImageView from a folder icon. Direct parentage is not required; any
// depth of inheritance passes.
TEST_F(HostClasses, FolderIconsAreIconsAndTheHostsViewsAreViews)
{
    EXPECT_TRUE(class_isSubclassOf(objc_getClass("SBFolderIconImageView"), objc_getClass("SBIconImageView")));
    EXPECT_TRUE(class_isSubclassOf(objc_getClass("SBHSearchTextField"), objc_getClass("UIControl")));
    for (const char* name : { "NCToggleControl", "NCNotificationListCellActionButton", "UICoverSheetButton" })
        EXPECT_TRUE(class_isSubclassOf(objc_getClass(name), objc_getClass("UIControl"))) << name;
    for (const char* name : { "PLPlatterActionButton", "WGShortLookStyleButton" })
        EXPECT_TRUE(class_isSubclassOf(objc_getClass(name), objc_getClass("UIButton"))) << name;
    for (const char* name :
        { "SBIconImageView", "SBHWidgetContainerView", "SBHStackConfigurationApertureView", "SBHomeScreenMaterialView",
            "SBDockView", "SBHLibraryCategoryPodBackgroundView", "SBFolderScrollAccessoryView", "SBSearchBackdropView",
            "SBFolderControllerBackgroundView", "NCNotificationListStackDimmingOverlayView",
            "NCNotificationViewControllerView", "PLPlatterView", "NCNotificationSeamlessContentView" })
        EXPECT_TRUE(class_isSubclassOf(objc_getClass(name), objc_getClass("UIView"))) << name;
    for (const char* name :
        { "SBFluidSwitcherViewController", "SBHStackConfigurationViewController", "SBHLibrarySearchController",
            "SBHLibraryCategoryIconViewController", "SBHomeScreenOverlayViewController" })
        EXPECT_TRUE(class_isSubclassOf(objc_getClass(name), objc_getClass("UIViewController"))) << name;
}

// Nothing is laid out or put in a window here, so the filters, the image and the visible subviews
// must all be in place once the initializer returns.
TEST_F(HostClasses, TheHomeScreenMaterialViewStartsWithItsBlendFiltersAndGrain)
{
    id material = makeHostView("SBHomeScreenMaterialView", CGRectMake(0, 0, 64, 26));
    id plusD = field(material, "_xPlusDView");
    EXPECT_NE(imageOf(plusD), nullptr);
    id plusDLayer = layerOf(plusD);
    EXPECT_EQ(NSStringView(compositingFilterOf(plusDLayer)), "plusD");
    EXPECT_NE(filtersOf(plusDLayer), nullptr);
    id colorBurnLayer = layerOf(field(material, "_xColorBurnView"));
    EXPECT_EQ(NSStringView(compositingFilterOf(colorBurnLayer)), "colorBurnBlendMode");
    // The accessor and the stored field have to lead to the same view, since callers may reach the
    // background by either way.
    EXPECT_EQ(backgroundViewOf(material), field(material, "_backgroundView"));
    EXPECT_FALSE(isHidden(field(material, "_backgroundView")));
    EXPECT_FALSE(isHidden(field(material, "_whiteTintView")));
}

TEST_F(HostClasses, TheDocksLayoutPutsItsOwnBackgroundMaterialBackOnEveryPass)
{
    // With the dock switch off, the tweak's gated replacement leaves the material alone, so what
    // the layout restores is the host's own look.
    setSetting("dockEffects", false);
    id dock = makeHostView("SBDockView", CGRectMake(0, 738, 390, 106));
    id window = moveIntoWindow(dock);
    layoutPass(window);
    id background = backgroundViewOf(dock);
    ASSERT_NE(background, nullptr);

    // Each property is set to something other than the value expected later, for example recipe 21
    // against 2 and weighting 0.5 against 1.0. A property the layout failed to write would
    // therefore show up.
    setInPlaceFilteringEnabled(background, true);
    setRecipeDynamic(background, false);
    setRecipe(background, 21L);
    setWeighting(background, 0.5);
    setGroupName(background, nullptr);
    setGroupNameBase(background, nullptr);
    id configuration = field(dock, "_visualConfiguration");
    // The arguments run top, left, bottom, right. Left and right differ on purpose of the check:
    // swapping them would move the expected frame.
    send<void(UIEdgeInsets)>(configuration, SEL_("setDockBackgroundViewInsets:"), UIEdgeInsetsMake(0, 12, 10, 8));
    layoutPass(window);

    EXPECT_FALSE(isInPlaceFilteringEnabled(background));
    EXPECT_TRUE(isRecipeDynamic(background));
    EXPECT_EQ(recipeOf(background), 2);
    EXPECT_EQ(weightingOf(background), 1.0);
    EXPECT_EQ(NSStringView(groupNameOf(background)), "dock");
    EXPECT_EQ(NSStringView(groupNameBaseOf(background)), "dock");
    // The dock is 390 by 106, so the insets leave a width of 390 - 12 - 8 = 370 and a height of
    // 106 - 0 - 10 = 96, starting at x 12 and y 0. The frame is in the dock's own coordinates, so
    // its offset of 738 plays no part.
    EXPECT_EQ(frameOf(background), CGRectMake(12, 0, 370, 96));
    // Reading the insets back shows that the layout pass used the configuration without replacing
    // the values set on it.
    const UIEdgeInsets insets = send<UIEdgeInsets()>(configuration, SEL_("dockBackgroundViewInsets"));
    EXPECT_EQ(insets.left, 12);
    EXPECT_EQ(insets.right, 8);
    id backgroundLayer = layerOf(background);
    EXPECT_GT(cornerRadiusOf(backgroundLayer), 0);
    EXPECT_EQ(NSStringView(cornerCurveOf(backgroundLayer)), "continuous");
}

TEST_F(HostClasses, AWidgetContainerClipsToItsOutlineAgainOnEveryPass)
{
    setSetting("widgetEffects", false);
    id widget = makeHostView("SBHWidgetContainerView", CGRectMake(20, 64, 350, 164));
    id window = moveIntoWindow(widget);
    id layer = layerOf(widget);
    EXPECT_GT(cornerRadiusOf(layer), 0);
    // Clipping is switched off after the view is in its window, so the mask seen at the end can
    // come only from the layout pass that follows.
    setMasksToBounds(layer, false);
    layoutPass(window);
    EXPECT_TRUE(masksToBounds(layer));
}

// Every surface switch off: the tweak's gated replacements leave the host's look alone.
void switchSurfacesOff()
{
    for (const char* key : { "iconEffects", "widgetEffects", "dockEffects", "notificationEffects", "quickActionEffects",
             "libraryEffects", "folderEffects", "spotlightEffects", "menuEffects" })
        setSetting(key, false);
}

// The fatal check on null leaves this helper alone, not the calling test, so the caller's loop
// goes on to its next case. The group name and its base are expected to be equal on these
// materials.
void expectLook(id material, long recipe, const char* groupName)
{
    ASSERT_NE(material, nullptr);
    EXPECT_EQ(recipeOf(material), recipe);
    EXPECT_EQ(weightingOf(material), 1.0);
    EXPECT_TRUE(isRecipeDynamic(material));
    EXPECT_FALSE(isInPlaceFilteringEnabled(material));
    EXPECT_EQ(NSStringView(groupNameOf(material)), groupName);
    EXPECT_EQ(NSStringView(groupNameBaseOf(material)), groupName);
}

TEST_F(HostClasses, WithTheSurfacesOffEachMaterialTheTweakRetunesKeepsTheHostsLook)
{
    switchSurfacesOff();
    // The lambdas capture nothing, which is what lets them convert to plain function pointers.
    // Building and finding the material are separate steps, because the surface itself is still
    // needed to put it into a window.
    struct Case {
        const char* label;
        id (*make)();               // the surface, moved into a window and laid out
        id (*material)(id surface); // then expected to have the host's own look
        long recipe;
        const char* groupName;
    };
    const Case cases[] = {
        { "library search backdrop", [] { return makeHostController("SBHLibrarySearchController"); },
            [](id search) { return field(search, "_searchBackgroundView"); }, 5, "librarySearch" },
        { "library search field", [] { return makeHostController("SBHLibrarySearchController"); },
            [](id search) { return field(field(search, "_searchTextField"), "_backgroundView"); }, 4,
            "librarySearchField" },
        { "home screen overlay", [] { return makeHostController("SBHomeScreenOverlayViewController"); },
            [](id overlay) { return backgroundViewOf(overlay); }, 5, "homeScreenOverlay" },
        { "search backdrop", [] { return makeHostView("SBSearchBackdropView", CGRectMake(0, 0, 390, 844)); },
            [](id backdrop) { return field(backdrop, "_materialView"); }, 3, "searchBackdrop" },
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.label);
        id surface = c.make();
        id material = c.material(surface);
        // Spoil the look first, so that only the host's own calls can bring it back.
        setRecipe(material, 21L);
        setGroupName(material, nullptr);
        // Each case has a window of its own, held by this reference until the end of the round, so
        // no surface is laid out beside an earlier one.
        Ref<Object> window = makeWindow();
        // A controller has to become the window's root to go through its appearance callbacks;
        // adding just its view would bypass that route. A bare view is simply added as a subview.
        if (isKind(surface, "UIViewController"))
            setRootViewController(window, surface);
        else
            moveIntoWindow(surface, window);
        layoutPass(window);
        expectLook(material, c.recipe, c.groupName);
    }
    // This starts from a fresh controller, so nothing done to the search field in the loop can
    // supply the filter. The field is moved into a window without its controller, and no explicit
    // layout pass follows.
    id textField = field(makeHostController("SBHLibrarySearchController"), "_searchTextField");
    moveIntoWindow(textField);
    id placeholderLayer = layerOf(field(textField, "_placeholderLabel"));
    EXPECT_NE(filtersOf(placeholderLayer), nullptr) << "the field's styling gives its placeholder a filter";
}

// The background names its recipe in answer to a query and also draws one through its layer. The
// test ties the two together: the layer must end with the name given for high quality blur, not
// the reduced one.
TEST_F(HostClasses, TheFolderBackgroundDrawsTheRecipeItAnswersFor)
{
    setSetting("folderEffects", false);
    id background = makeHostView("SBFolderControllerBackgroundView", CGRectMake(0, 0, 390, 844));
    SEL query = sel("currentEffectMaterialRecipeNameForHighQualityBlur:");
    EXPECT_EQ(NSStringView(send<id(bool)>(background, query, true)), "folderBackground");
    EXPECT_EQ(NSStringView(send<id(bool)>(background, query, false)), "folderBackgroundReduced");

    id materialLayer = layerOf(field(background, "_materialView"));
    // A different recipe name is planted on the layer first. If layout did not write the name
    // again, modules would remain and the last check would fail.
    setRecipeName(materialLayer, NSStr("modules"));
    layoutPass(moveIntoWindow(background));
    EXPECT_EQ(NSStringView(recipeNameOf(materialLayer)), "folderBackground");
}

// The background must be reachable through the accessor and the field alike, and sit directly in
// the controller's view rather than deeper in the tree.
TEST_F(HostClasses, ACategoryIconsBackgroundIsInItsViewAndComesBackOnAppearance)
{
    setSetting("libraryEffects", false);
    id category = makeHostController("SBHLibraryCategoryIconViewController");
    id background = backgroundViewOf(category);
    ASSERT_EQ(background, field(category, "_backgroundView"));
    EXPECT_EQ(superviewOf(background), viewOf(category));
    id layer = layerOf(background);
    // The radius is cleared after the view has loaded, so a value set during loading cannot
    // satisfy the final check. Making the controller the window's root is what triggers its
    // appearance.
    setCornerRadius(layer, 0.0);
    Ref<Object> window = makeWindow();
    setRootViewController(window, category);
    EXPECT_GT(cornerRadiusOf(layer), 0) << "viewWillAppear: gives the background its outline";
}

// The view four levels above a widget, and the controller owning it.
id fourthAncestorsController(id widget)
{
    // The loop takes four steps, so level 0 reaches the direct superview and level 3 the fourth
    // ancestor. If the chain ends sooner, null is carried through the remaining steps and the
    // final message, and the answer is null.
    id ancestor = widget;
    for (int level = 0; level < 4; ++level)
        ancestor = superviewOf(ancestor);
    return send<id()>(ancestor, SEL_("_viewControllerForAncestor"));
}

// The distance is part of the contract: the widget goes into the host view, which is the first
// level up, and the view owned by the switcher must be the fourth. An extra or missing container
// between them would break the lookup.
TEST_F(HostClasses, AWidgetOnTheSwitchersCardHasTheSwitcherFourViewsUp)
{
    id switcher = makeHostController("SBFluidSwitcherViewController");
    id widget = makeHostView("SBHWidgetContainerView", CGRectMake(20, 64, 254, 164));
    addSubview(SBFluidSwitcherViewControllerWidgetHostView(switcher), widget);
    EXPECT_EQ(fourthAncestorsController(widget), switcher);

    // On a home screen page the chain ends before any switcher.
    id page = makeHostView("UIView", CGRectMake(0, 0, 390, 700));
    // Adding the widget to the page takes it out of the switcher's card, since a view has one
    // superview. The page has no superview, so the walk runs out after the first step.
    addSubview(page, widget);
    EXPECT_EQ(fourthAncestorsController(widget), nullptr);
}

// The comparison runs one way. Each listed class and selector must have been installed, while
// installed hooks that are not in the list are accepted.
TEST(SpringBoardBoot, InstallsSpringBoardGroupOverEveryRowOfTheHostsClasses)
{
    SpringBoardHost::shared();
    std::set<std::pair<std::string, std::string>> installed;
    // The record also holds calls that installed nothing, so the flag decides what counts. The set
    // merges repeated hooks of the same class and selector.
    for (const HookCall& call : substrateHookCalls()) {
        if (call.installed)
            installed.emplace(call.className, call.selector);
    }
    for (const auto& row : kHomeScreenHostRows)
        EXPECT_TRUE(installed.count(row)) << row.first << " " << row.second << " was not installed";
}

// The classes of a surface's views and the recipe names of its layers, its whole tree.
void collect(id view, std::multiset<std::string>& classes, std::multiset<std::string>& recipes)
{
    // The object's actual class name is counted, not its ancestors, so a folder icon is not also
    // counted as an SBIconImageView. Multisets keep duplicates, which the counts in the test below
    // depend on.
    classes.insert(object_getClassName(view));
    id layer = layerOf(view);
    // Only the layer behind each view is examined, and only a material layer has its recipe name
    // read. The name is copied into a string, so it does not depend on the lifetime of the
    // Objective-C object.
    if (isKind(layer, "MTMaterialLayer"))
        recipes.insert(std::string(NSStringView(recipeNameOf(layer))));
    // Recursion follows subviews, so a sublayer that belongs to no view is not visited.
    id subviews = send<id()>(view, SEL_("subviews"));
    const long long count = countOf(subviews);
    for (long long index = 0; index < count; ++index)
        collect(objectAtIndex(subviews, index), classes, recipes);
}

TEST(SpringBoardBoot, TheHostsSurfacesHoldWhatTheHomeSurfacesDecorate)
{
    SpringBoardHost::shared();
    // This test has no fixture, so it opens its own pool for the objects the scenes build. The map
    // keeps copied strings and remains valid whatever the pool releases.
    AutoreleasePool pool;
    std::map<std::string, std::pair<std::multiset<std::string>, std::multiset<std::string>>> surfaces;
    for (const HostScene& scene : hostApp("com.apple.springboard")->scenes()) {
        // Two scenes with one name would be collected into the same entry, and their counts would
        // add up without any sign of it.
        EXPECT_FALSE(surfaces.count(scene.name)) << "two surfaces named " << scene.name;
        id built = scene.build();
        ASSERT_NE(built, nullptr) << scene.name;
        // A scene may build a controller or a bare view. The walk needs a view, so a controller is
        // replaced by its own, which loads it if necessary.
        id root = isKind(built, "UIViewController") ? viewOf(built) : built;
        collect(root, surfaces[scene.name].first, surfaces[scene.name].second);
    }
    // Indexing the map with an unknown surface creates an empty entry, so a wrong or absent scene
    // name gives a count of 0 and fails the expectation instead of throwing.
    auto classCount
        = [&](const char* surface, const char* className) { return surfaces[surface].first.count(className); };
    auto recipeCount = [&](const char* surface, const char* recipe) { return surfaces[surface].second.count(recipe); };

    // Lower bounds are used where more of a class may appear, exact counts where the scene's
    // composition is fixed. The four plain icons exclude the folder icon, which is counted under
    // its own class on the next line.
    EXPECT_GE(classCount("homeScreen", "SBIconImageView"), 4u);
    EXPECT_EQ(classCount("homeScreen", "SBFolderIconImageView"), 1u);
    EXPECT_EQ(classCount("homeScreen", "SBHWidgetContainerView"), 2u);
    EXPECT_EQ(classCount("homeScreen", "SBDockView"), 1u);
    EXPECT_GE(classCount("homeScreen", "SBHomeScreenMaterialView"), 1u);
    EXPECT_EQ(classCount("appSwitcher", "SBHWidgetContainerView"), 1u);
    EXPECT_EQ(classCount("stackConfiguration", "SBHStackConfigurationApertureView"), 1u);
    EXPECT_GE(classCount("appLibrary", "SBHLibraryCategoryPodBackgroundView"), 1u);
    EXPECT_EQ(classCount("appLibrary", "SBHSearchTextField"), 1u);
    EXPECT_GE(classCount("homeScreenOverlay", "SBHWidgetContainerView"), 1u);
    EXPECT_EQ(classCount("openFolder", "SBFolderControllerBackgroundView"), 1u);
    EXPECT_EQ(classCount("openFolder", "SBFolderScrollAccessoryView"), 1u);
    EXPECT_EQ(classCount("searchBackdrop", "SBSearchBackdropView"), 1u);
    // The cover sheet: one notification, a stack of three and a cell swiped open.
    EXPECT_EQ(classCount("coverSheet", "NCNotificationViewControllerView"), 5u);
    EXPECT_EQ(classCount("coverSheet", "NCToggleControl"), 2u);
    EXPECT_EQ(classCount("coverSheet", "NCNotificationListCellActionButton"), 2u);
    EXPECT_EQ(classCount("coverSheet", "PLPlatterActionButton"), 2u);
    EXPECT_EQ(classCount("coverSheet", "WGShortLookStyleButton"), 1u);
    EXPECT_EQ(classCount("coverSheet", "UICoverSheetButton"), 2u);
    // These are matched by recipe name rather than by class, since the surface's material views
    // can share a class and differ only in what their layers draw.
    for (const char* recipe :
        { "modules", "modulesBackground", "modulesBackgroundSheer", "moduleFill.highlight.generatedRecipe" })
        EXPECT_GE(recipeCount("moduleMaterials", recipe), 1u) << recipe;
    const std::vector<HostScene> settings = hostApp("com.apple.Preferences")->scenes();
    ASSERT_EQ(settings.size(), 1u) << "the Settings app is a host of its own";
    EXPECT_EQ(settings.front().name, "settings");
}

// The Home control service is a host of its own: SpringBoardGroup installs over the few
// classes it has, and every row of a class it lacks installs nothing.
TEST(HomeControlService, SpringBoardGroupInstallsOnlyOverItsOwnClasses)
{
    TemporaryRoot root;
    // The setting is written before the host process starts, so it is in place when the process
    // boots and its hooks are recorded.
    root.writeSetting("enabled", "-bool", "true");
    const nlohmann::json process = root.runHost("com.apple.Home.HomeControlService");
    std::set<std::pair<std::string, std::string>> installed;
    // The hooks come from the report of a separate process, not from the record in this one, so
    // hooks installed by the home-screen host in the tests above cannot appear here.
    for (const auto& call : process.at("hooks")) {
        if (call.at("installed").get<bool>())
            installed.emplace(call.at("class").get<std::string>(), call.at("selector").get<std::string>());
    }
    EXPECT_TRUE(installed.count({ "HUGridCellBackgroundView", "_createOffCCMaterialViewIfNecessary" }));
    EXPECT_TRUE(installed.count({ "HUCCSmartContainerView", "layoutSubviews" }));
    EXPECT_TRUE(installed.count({ "MTMaterialLayer", "layoutSublayers" }));
    // The three expectations above already fail if nothing was installed, so this loop cannot pass
    // merely because the set is empty. One SB class among the installed hooks is enough to fail
    // it.
    for (const auto& [className, selector] : installed)
        EXPECT_FALSE(className.starts_with("SB")) << className << " " << selector << " in the Home control service";
}

} // namespace
