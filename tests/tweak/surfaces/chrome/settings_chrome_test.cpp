// The Settings app's chrome around the pane: this test binary is a Settings app process (main
// bundle "com.apple.Preferences") whose tweak loader opened the real Lumiqa.dylib, so the
// library's initialiser installed the Settings app's group. The app's own classes are stood in
// for by toolkit subclasses under its names: the split container, the root navigation and the
// pane's pages (its root page, the section base class and one section page), beside a page of
// the app's own. Pages are pushed and popped as a user would, with a layout pass after each.
#include "platform/foundation/CollectionMessages.h"
#include "platform/foundation/DeviceRoot.h"
#include "platform/foundation/Geometry.h"
#include "platform/foundation/NSArray.h"
#include "platform/foundation/NSBundle.h"
#include "platform/foundation/NSIndexPath.h"
#include "platform/foundation/NSString.h"
#include "platform/materials/MaterialMessages.h"
#include "platform/preferences/PSListController.h"
#include "platform/preferences/PSSpecifier.h"
#include "platform/preferences/SpecifierMessages.h"
#include "platform/runtime/ClassTable.h"
#include "platform/substrate/TweakLoader.h"
#include "platform/toolkit/ColorMessages.h"
#include "platform/toolkit/ConstraintMessages.h"
#include "platform/toolkit/ControlMessages.h"
#include "platform/toolkit/ControllerMessages.h"
#include "platform/toolkit/LayerMessages.h"
#include "platform/toolkit/LayoutPass.h"
#include "platform/toolkit/TableMessages.h"
#include "platform/toolkit/TouchSimulation.h"
#include "platform/toolkit/UIButton.h"
#include "platform/toolkit/UIColor.h"
#include "platform/toolkit/UIContextualAction.h"
#include "platform/toolkit/UIControl.h"
#include "platform/toolkit/UIImage.h"
#include "platform/toolkit/UINavigationBar.h"
#include "platform/toolkit/UINavigationController.h"
#include "platform/toolkit/UINavigationItem.h"
#include "platform/toolkit/UIScreen.h"
#include "platform/toolkit/UISplitViewController.h"
#include "platform/toolkit/UISwipeActionButton.h"
#include "platform/toolkit/UISwipeActionsConfiguration.h"
#include "platform/toolkit/UIView.h"
#include "platform/toolkit/UIWindow.h"
#include "platform/toolkit/ViewMessages.h"
#include "platform/toolkit/internal/ObjectArrays.h"
#include "tests/support/CaseName.h"
#include "tests/support/SwipeRow.h"
#include "tests/support/TemporaryRoot.h"
#include "tests/support/UniqueNames.h"

#include <gtest/gtest.h>

#include <memory>
#include <ostream>
#include <string>
#include <vector>

namespace {

// The Settings app process: its device root, main bundle and tweak loader, once per binary.
class SettingsAppProcess : public ::testing::Environment {
public:
    // The order is fixed: the root and the main bundle are in place before the loader runs,
    // because the tweak decides what to install from the process it finds itself in. Exactly one
    // library must load. A failed assertion here is a fatal failure in global set-up, so
    // GoogleTest runs none of the tests and the loader's reason is printed instead.
    void SetUp() override
    {
        m_root = std::make_unique<TemporaryRoot>(RootOptions { .use = RootUse::ThisProcess });
        NSBundleSetMainBundle("com.apple.Preferences", "Preferences");
        const auto outcomes = device::loadTweaks("com.apple.Preferences", "Preferences");
        ASSERT_EQ(outcomes.size(), 1U);
        ASSERT_TRUE(outcomes[0].loaded) << outcomes[0].reason;
    }
    // Before GoogleTest's own teardown at exit, while the previous root can still be put back.
    void TearDown() override { m_root.reset(); }

private:
    // One root serves the whole binary, so the tests share it and none of them may count on a
    // fresh one.
    std::unique_ptr<TemporaryRoot> m_root;
};

// Runs at static initialisation, ahead of RUN_ALL_TESTS. GoogleTest takes ownership of the
// environment and deletes it, so the pointer is never freed here; it exists only to give the
// registration somewhere to run.
[[maybe_unused]] auto* const kSettingsApp = ::testing::AddGlobalTestEnvironment(new SettingsAppProcess);

// Method body shared by the page classes. It ignores the table and the index path, so each row
// answers with the same single "Reset" action, and its null handler means that only the look of
// the action can be tested.
id trailingActions(id, SEL, id, id)
{
    id action = send<id(long, id, id)>(
        UIContextualActionClass(), SEL_("contextualActionWithStyle:title:handler:"), 0L, NSStr("Reset"), nullptr);
    // Style 0 is UIKit's normal style, so the red has to be set by hand. The swipe test later
    // compares the button's background with this same colour.
    setBackgroundColor(action, systemRedColor());
    return send<id(id)>(UISwipeActionsConfigurationClass(), SEL_("configurationWithActions:"), NSArrayOf({ action }));
}

// A page class under `name` below `superclass`, with a trailing swipe action on every row.
Class pageClass(const char* name, Class superclass)
{
    Class made = defineClass({
        .name = name,
        .superclass = superclass,
        .methods = {
            { "tableView:trailingSwipeActionsConfigurationForRowAtIndexPath:", trailingActions },
        },
    });
    return made;
}

// Adds nothing but the name: the behaviour is all inherited, so whatever differs from the plain
// toolkit class in a test comes from the tweak finding that name.
Class subclassOf(Class superclass, const char* name)
{
    Class made = defineClass({
        .name = name,
        .superclass = superclass,
    });
    return made;
}

// The app's classes and the pane's, registered once under the names the tweak looks for.
struct SettingsClasses {
    // Member initialisers run in declaration order, so `section` has to stay above `homescreen`,
    // which takes it as its superclass. Swapping them would pass an uninitialised class.
    Class split = subclassOf(UISplitViewControllerClass(), "PSUIPrefsSplitViewController");
    Class root = subclassOf(UINavigationControllerClass(), "PSUIPrefsRootController");
    // A generated name, so this page matches none of the fixed names used for the pane. The
    // temporary string lives until the end of the full expression, long enough for pageClass to
    // use the pointer.
    Class appPage = pageClass(uniqueName("SettingsAppPage").c_str(), PSListControllerClass());
    Class paneRoot = pageClass("LMQRootListController", PSListControllerClass());
    Class section = pageClass("LMQController", PSListControllerClass());
    Class homescreen = pageClass("LMQHomescreenController", section);
};

// The static is built on the first call, which comes from a fixture's SetUp and so after the
// environment has loaded the tweak. Later calls return the same classes, so no name is registered
// twice. Calling this from a static initialiser would reverse that order.
const SettingsClasses& classes()
{
    static const SettingsClasses registered;
    return registered;
}

std::vector<Ref<Object>> subviewRefsOf(id view) { return device::objectsOfArray(send<id()>(view, SEL_("subviews"))); }

// The glass buttons a bar button holds: plain buttons among its subviews, oldest first.
std::vector<Ref<Object>> glassButtonsOf(id barButton)
{
    std::vector<Ref<Object>> found;
    for (const Ref<Object>& subview : subviewRefsOf(barButton)) {
        // An exact class comparison, not isKindOfClass, so a subview of some UIButton subclass
        // does not count as glass. Oldest first holds because new subviews go to the end of the
        // list.
        if (object_getClass(subview) == UIButtonClass())
            found.push_back(subview);
    }
    return found;
}

// Each test starts with a key window holding the split container, which holds the root navigation
// with one app page on its stack. Tests then push and pop on that navigation and read the bar
// after the layout pass.
class SettingsChrome : public ::testing::Test {
protected:
    void SetUp() override
    {
        // adopt takes over the reference that alloc and init return. The window is the one object
        // the fixture owns outright; the controllers below it are autoreleased into m_pool.
        m_window = adopt(send<id(CGRect)>(
            send<id()>(UIWindowClass(), SEL_("alloc")), SEL_("initWithFrame:"), boundsOf(mainScreen())));
        m_root = send<id(id)>(
            send<id()>(classes().root, SEL_("alloc")), SEL_("initWithRootViewController:"), page(classes().appPage))
                     ->autorelease();
        id split = send<id()>(send<id()>(classes().split, SEL_("alloc")), SEL_("init"))->autorelease();
        setViewControllers(split, NSArrayOf({ m_root }));
        setRootViewController(m_window, split);
        makeKeyAndVisible(m_window);
        layout();
    }
    // Lets go of the window while the pool still holds the controllers, so the views come down
    // before the objects that manage them.
    void TearDown() override { m_window = nullptr; }

    // A page of `cls` with two rows.
    static id page(Class cls)
    {
        id made = send<id()>(send<id()>(cls, SEL_("alloc")), SEL_("init"))->autorelease();
        id rows = NSMutableArrayNew();
        for (const char* name : { "First", "Second" }) {
            // The index path in the swipe test points at row 1, so "Second" has to stay: with one
            // row there would be nothing to swipe.
            addObject(rows,
                preferenceSpecifierNamed(NSStr(name), made, nullptr, nullptr, nullptr, PSStaticTextCell, nullptr));
        }
        setSpecifiers(made, rows);
        return made;
    }
    // The returned page is autoreleased into the fixture's pool, so the bare pointer stays good
    // for the rest of the test, even after the page is popped.
    id push(Class cls)
    {
        id pushed = page(cls);
        pushViewController(m_root, pushed, true);
        layout();
        return pushed;
    }
    void pop()
    {
        popViewController(m_root, true);
        layout();
    }
    void layout() { device::runLayoutPass(m_window); }

    id bar() const { return navigationBarOf(m_root); }
    // Relies on the bar's subview order: the background is the first and the content view the
    // last. A view added at either end of the bar would make these two accessors return the wrong
    // one.
    id barBackground() const { return subviewRefsOf(bar()).front(); }
    id contentView() const { return subviewRefsOf(bar()).back(); }
    // The bar buttons of the content view: the back button or the right item's buttons.
    std::vector<Ref<Object>> barButtons(bool back) const
    {
        std::vector<Ref<Object>> found;
        for (const Ref<Object>& view : subviewRefsOf(contentView())) {
            // The class check comes first because isBackButton is a message for bar buttons only;
            // the short circuit keeps it from reaching other views in the content view.
            if (object_isKindOfClass(view, UIButtonBarButtonClass())
                && send<bool()>(view, SEL_("isBackButton")) == back)
                found.push_back(view);
        }
        return found;
    }
    id backButton() const
    {
        const auto found = barButtons(true);
        return found.empty() ? nullptr : found.front().get();
    }
    // Counts the root page too, so a fresh fixture has depth 1 and two pushes make 3.
    size_t stackDepth() const { return device::objectsOfArray(viewControllersOf(m_root)).size(); }

    // Declared first so that it is destroyed last, after m_window. m_root is a plain pointer that
    // owns nothing and depends on this pool.
    AutoreleasePool m_pool;
    Ref<Object> m_window;
    id m_root = nullptr;
};

// The host's back button as it was made: its own image and title showing, no glass.
void expectHostBackButton(id button)
{
    // A fatal assertion in a helper leaves only the helper. The calling test goes on, but is
    // already marked as failed.
    ASSERT_NE(button, nullptr);
    EXPECT_TRUE(glassButtonsOf(button).empty());
    for (const Ref<Object>& subview : subviewRefsOf(button))
        EXPECT_FALSE(isHidden(subview)) << object_getClassName(subview);
}

TEST_F(SettingsChrome, TheBarIsClearOnlyWhileAPanePageIsOnTop)
{
    // Looks the background up again on each call, so the check follows whatever view the bar has
    // at that moment.
    const auto alpha = [&] { return alphaOf(barBackground()); };
    EXPECT_DOUBLE_EQ(alpha(), 1.0) << "the main list";

    struct Step {
        const char* what;
        Class pushed; // none: pop
        double alpha;
    };
    // The steps share one stack, so their order matters. The depth runs 2, 1, 2, 3, 4, 5 and then
    // 4, 3, 2, 1 through the last four pops, which uncover the pages in reverse. An added push
    // needs its own pop, or the later labels no longer match the page on top.
    for (const Step& step : {
             Step { "one of the app's pages", classes().appPage, 1.0 },
             Step { "back at the main list", nullptr, 1.0 },
             Step { "the pane's root page", classes().paneRoot, 0.0 },
             Step { "a section page", classes().homescreen, 0.0 },
             Step { "the section base class itself", classes().section, 0.0 },
             Step { "an app page over the pane", classes().appPage, 1.0 },
             Step { "back to the section base class", nullptr, 0.0 },
             Step { "back to the section page", nullptr, 0.0 },
             Step { "back to the pane's root", nullptr, 0.0 },
             Step { "left the pane", nullptr, 1.0 },
         }) {
        if (step.pushed)
            push(step.pushed);
        else
            pop();
        EXPECT_DOUBLE_EQ(alpha(), step.alpha) << step.what;
    }
}

TEST_F(SettingsChrome, ThePanesBackButtonIsARoundGlassChevronThatGoesBack)
{
    // Two pane pages are needed: the tap at the end must land on a page that is still in the pane
    // and still has a back button of its own.
    push(classes().paneRoot);
    push(classes().homescreen);
    id button = backButton();
    ASSERT_NE(button, nullptr);
    const auto glass = glassButtonsOf(button);
    ASSERT_EQ(glass.size(), 1U);
    // Holds in both directions: the glass must be visible and each of the host's own subviews,
    // such as its image and title, must be hidden.
    for (const Ref<Object>& subview : subviewRefsOf(button))
        EXPECT_EQ(isHidden(subview), subview != glass[0]) << object_getClassName(subview);

    // A zero height would let the frame checks below pass on a button that was never laid out.
    const CGRect buttonFrame = frameOf(button);
    ASSERT_GT(buttonFrame.size.height, 0);
    EXPECT_EQ(frameOf(glass[0]), CGRectMake(12, 0, 44, buttonFrame.size.height));
    EXPECT_EQ(send<long()>(glass[0], SEL_("buttonType")), UIButtonTypeCustom);
    EXPECT_FALSE(translatesAutoresizingMaskIntoConstraints(glass[0]));
    // 22 is half of the 44 point width, which makes the ends fully round.
    EXPECT_DOUBLE_EQ(cornerRadiusOf(layerOf(glass[0])), 22);
    EXPECT_TRUE(masksToBounds(layerOf(glass[0])));
    EXPECT_EQ(backgroundColorOf(glass[0]), clearColor());
    EXPECT_EQ(tintColorOf(glass[0]), labelColor());
    // State 0 is the normal control state. Template rendering draws the symbol in the button's
    // tint, so the label colour checked above is the colour of the chevron.
    id chevron = send<id(unsigned long)>(glass[0], SEL_("imageForState:"), 0UL);
    EXPECT_EQ(UIImageSymbolName(chevron), "chevron.backward");
    EXPECT_EQ(send<long()>(chevron, SEL_("renderingMode")), UIImageRenderingModeAlwaysTemplate);
    // The target is the navigation bar, the back button's grandparent: the button sits in the
    // content view and the content view in the bar. The count of 1 matters, since a second action
    // would go back twice on one tap.
    id actions = send<id(id, unsigned long)>(
        glass[0], SEL_("actionsForTarget:forControlEvent:"), bar(), UIControlEventTouchUpInside);
    EXPECT_EQ(countOf(actions), 1);
    EXPECT_EQ(NSStringView(firstObjectOf(actions)), "_accessibility_triggerBackButton");

    id material = subviewRefsOf(glass[0]).front();
    EXPECT_EQ(object_getClass(material), objc_getClass("MTMaterialView")) << "behind the chevron";
    EXPECT_EQ(NSStringView(recipeNameOf(material)), "modules");
    EXPECT_DOUBLE_EQ(weightingOf(material), 0.5);
    EXPECT_FALSE(translatesAutoresizingMaskIntoConstraints(material));
    EXPECT_EQ(frameOf(material), CGRectMake(0, 0, 44, buttonFrame.size.height));
    EXPECT_TRUE(hasContinuousCorners(layerOf(material)));
    EXPECT_DOUBLE_EQ(cornerRadiusOf(layerOf(material)), 22);
    EXPECT_TRUE(masksToBounds(layerOf(material)));

    // A tap on the glass goes back one page, to the pane's root, whose back button is glass too.
    ASSERT_EQ(stackDepth(), 3U);
    // The middle of the glass: 22 is half of its 44 point width.
    EXPECT_TRUE(device::simulateTap(glass[0], CGPointMake(22, buttonFrame.size.height / 2)));
    layout();
    EXPECT_EQ(stackDepth(), 2U);
    ASSERT_NE(backButton(), nullptr);
    EXPECT_EQ(glassButtonsOf(backButton()).size(), 1U);
}

TEST_F(SettingsChrome, BarButtonsOutsideThePaneAndThePanesOwnButtonsKeepTheirLook)
{
    push(classes().appPage);
    expectHostBackButton(backButton());

    // The pane's respring button: a right item, not a back button.
    id paneRoot = page(classes().paneRoot);
    // The item is set before the push, so the bar finds it when it builds its buttons for the
    // page.
    id respring = send<id(id, long, id, SEL)>(send<id()>(UIBarButtonItemClass(), SEL_("alloc")),
        SEL_("initWithTitle:style:target:action:"), NSStr("Respring"), UIBarButtonItemStylePlain, nullptr, nullptr)
                      ->autorelease();
    send<void(id)>(navigationItemOf(paneRoot), SEL_("setRightBarButtonItem:"), respring);
    pushViewController(m_root, paneRoot, true);
    layout();
    const auto right = barButtons(false);
    ASSERT_EQ(right.size(), 1U);
    EXPECT_TRUE(glassButtonsOf(right[0]).empty());
    EXPECT_FALSE(isHidden(titleLabelOf(right[0])));
    // The same bar then holds both kinds: the right item keeps its title and no glass, while the
    // back button beside it has its glass.
    EXPECT_EQ(glassButtonsOf(backButton()).size(), 1U);
}

TEST_F(SettingsChrome, ABarOutsideTheAppsRootNavigationIsLeftAsTheHostHasIt)
{
    // Pane pages in a navigation of another class, in a window of its own.
    id other = send<id(id)>(send<id()>(UINavigationControllerClass(), SEL_("alloc")),
        SEL_("initWithRootViewController:"), page(classes().paneRoot))
                   ->autorelease();
    pushViewController(other, page(classes().homescreen), false);
    Ref<Object> window = adopt(
        send<id(CGRect)>(send<id()>(UIWindowClass(), SEL_("alloc")), SEL_("initWithFrame:"), frameOf(m_window.get())));
    setRootViewController(window, other);
    id otherBar = navigationBarOf(other);
    id background = subviewRefsOf(otherBar).front();
    // 0.4 is neither of the two values the bar has in the root navigation, 0 and 1, so a write of
    // either one would show. It is set before the window is shown and laid out.
    setAlpha(background, 0.4);
    makeKeyAndVisible(window);
    device::runLayoutPass(window);

    EXPECT_DOUBLE_EQ(alphaOf(background), 0.4);
    id otherBackButton = nullptr;
    // No isBackButton check is needed, as neither page sets a bar item of its own. If no button is
    // found the pointer stays null and the helper's first assertion fails.
    for (const Ref<Object>& view : subviewRefsOf(subviewRefsOf(otherBar).back())) {
        if (object_isKindOfClass(view, UIButtonBarButtonClass()))
            otherBackButton = view.get();
    }
    expectHostBackButton(otherBackButton);
}

TEST_F(SettingsChrome, ABackButtonWhoseGrandparentCannotGoBackKeepsItsOwnLook)
{
    // A back button made while an app page was on top, moved under the pane into views that
    // do not answer the back action.
    push(classes().appPage);
    // Held by a reference, because the button has to outlive its place in the bar while it is
    // moved by hand.
    Ref<Object> button(backButton());
    push(classes().paneRoot);
    id split = rootViewControllerOf(m_window);
    Ref<Object> outer
        = adopt(send<id(CGRect)>(send<id()>(UIViewClass(), SEL_("alloc")), SEL_("initWithFrame:"), CGRectZero));
    Ref<Object> inner
        = adopt(send<id(CGRect)>(send<id()>(UIViewClass(), SEL_("alloc")), SEL_("initWithFrame:"), CGRectZero));
    // Built from the outside in: `outer` and `inner` are in the window before the button arrives,
    // so the last call is the button's move into the window. Its grandparent at that moment is
    // `outer`, a plain view without the back action, although a pane page is on top.
    addSubview(viewOf(split), outer.get());
    addSubview(outer, inner.get());
    addSubview(inner, button.get());
    expectHostBackButton(button);
    removeFromSuperview(outer);
}

TEST_F(SettingsChrome, EachMoveOfThePanesBackButtonIntoTheWindowAddsOneGlassAndHidesTheEarlierOnes)
{
    push(classes().paneRoot);
    Ref<Object> button(backButton());
    // Starts at 2 because the push already made the first move. Taking the button out adds no
    // glass, or the count would run ahead of `moves`.
    for (size_t moves = 2; moves <= 3; ++moves) {
        removeFromSuperview(button);
        // Back into the content view, so that the grandparent is again the bar, which does answer
        // the back action.
        addSubview(contentView(), button.get());
        layout();
        const auto glass = glassButtonsOf(button);
        ASSERT_EQ(glass.size(), moves);
        // Only the newest glass shows. After 3 moves, indexes 0 and 1 are hidden and index 2,
        // where i + 1 equals the size, is visible.
        for (size_t i = 0; i < glass.size(); ++i)
            EXPECT_EQ(isHidden(glass[i]), i + 1 < glass.size()) << "glass " << i << " after " << moves << " moves";
    }
}

struct SwipeCase {
    const char* name;
    // A function, not a Class, because GoogleTest builds the parameters before the environment is
    // set up. Calling it inside the test keeps classes() from registering anything before the
    // tweak is loaded.
    Class (*page)();
    bool backgroundShows;
};

void PrintTo(const SwipeCase& c, std::ostream* out) { *out << c.name; }

class SwipeOnPage : public SettingsChrome, public ::testing::WithParamInterface<SwipeCase> { };

TEST_P(SwipeOnPage, SectionPagesShowOnlyTheActionsSymbol)
{
    id shown = push(GetParam().page());
    id table = send<id()>(shown, SEL_("table"));
    id indexPath = send<id(long, long)>(NSIndexPathClass(), SEL_("indexPathForRow:inSection:"), 1L, 0L);
    // Row 1 is the second row. The negative distance drags to the left, which uncovers the
    // trailing actions.
    ASSERT_TRUE(swipeRow(table, indexPath, -200));
    std::vector<Ref<Object>> buttons;
    for (const Ref<Object>& view : subviewRefsOf(cellForRowAtIndexPath(table, indexPath))) {
        if (object_isKindOfClass(view, UISwipeActionButtonClass()))
            buttons.push_back(view);
    }
    ASSERT_EQ(buttons.size(), 1U);
    id background = backgroundViewOf(buttons[0]);
    EXPECT_EQ(isHidden(background), !GetParam().backgroundShows);
    EXPECT_EQ(backgroundColorOf(background), systemRedColor()) << "the colour reaches the host unchanged";

    // The host colours the button again: hidden again on a section page.
    setHidden(background, false);
    setBackgroundColor(buttons[0], systemBlueColor());
    EXPECT_EQ(isHidden(background), !GetParam().backgroundShows);
}

// The base class is a case of its own beside its subclass, so both an exact match and an inherited
// one are covered; the app's page is the control whose background stays.
INSTANTIATE_TEST_SUITE_P(Pages, SwipeOnPage,
    testing::Values(SwipeCase { "SectionPage", [] { return classes().homescreen; }, false },
        SwipeCase { "SectionBaseClass", [] { return classes().section; }, false },
        SwipeCase { "AppPage", [] { return classes().appPage; }, true }),
    CaseName());

} // namespace
