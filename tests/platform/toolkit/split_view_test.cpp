// The split-view container: its children in order, the columns on a phone and on a pad, the
// navigation bar it holds (so the controller found from the bar's superview is the container,
// whose last child is the navigation controller), and children replaced or shown as details.
#include "platform/foundation/DeviceRoot.h"
#include "platform/foundation/Geometry.h"
#include "platform/foundation/NSString.h"
#include "platform/runtime/ClassTable.h"
#include "platform/toolkit/ControllerMessages.h"
#include "platform/toolkit/LayoutPass.h"
#include "platform/toolkit/UINavigationBar.h"
#include "platform/toolkit/UINavigationController.h"
#include "platform/toolkit/UIScreen.h"
#include "platform/toolkit/UISplitViewController.h"
#include "platform/toolkit/UIView.h"
#include "platform/toolkit/UIViewController.h"
#include "platform/toolkit/UIWindow.h"
#include "platform/toolkit/ViewMessages.h"
#include "platform/toolkit/internal/ObjectArrays.h"
#include "tests/support/CaseName.h"
#include "tests/support/TemporaryRoot.h"
#include "tests/support/UniqueNames.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <optional>
#include <ostream>
#include <string>
#include <tuple>
#include <vector>

namespace {

// Appearance calls in the order they came, each as a title and an event. It is global because the
// recording methods are lambdas without captures; start() and show() empty it.
std::vector<std::string> gHeard;

// The title is read when the call arrives, so a page must have its title before it first appears.
// A page titled "Incoming" gives entries such as "Incoming will appear".
void note(id self, const char* what) { gHeard.push_back(std::string(NSStringView(titleOf(self))) + " " + what); }

// A controller that notes its appearance calls under its title.
Class recordingControllerClass()
{
    // Defined once per process and then reused by every test, under a name made unique so that it
    // cannot clash with a registered class. The four methods only take notes and do not call the
    // superclass.
    static Class cls = defineClass({
        .name = uniqueName("SplitChild").c_str(),
        .superclass = UIViewControllerClass(),
        .methods = {
            { "viewWillAppear:", +[](id self, SEL, bool) { note(self, "will appear"); } },
            { "viewDidAppear:", +[](id self, SEL, bool) { note(self, "did appear"); } },
            { "viewWillDisappear:", +[](id self, SEL, bool) { note(self, "will disappear"); } },
            { "viewDidDisappear:", +[](id self, SEL, bool) { note(self, "did disappear"); } },
        },
    });
    return cls;
}

// The main screen of a device profile with `idiom` and `size`, while the object lives.
class ProfiledScreen {
public:
    // The member initialiser of m_root has already run here, so the path below is resolved with
    // the temporary root in place.
    ProfiledScreen(const std::string& idiom, CGSize size)
    {
        const std::filesystem::path file = device::resolve("/System/Library/CoreServices/DeviceProfile.plist");
        std::filesystem::create_directories(file.parent_path());
        // The stream is a temporary: it is closed at the end of this statement, so the whole
        // profile is on disk before the reload that follows.
        std::ofstream(file) << "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<plist version=\"1.0\"><dict>"
                            << "<key>ScreenWidth</key><real>" << size.width << "</real>"
                            << "<key>ScreenHeight</key><real>" << size.height << "</real>"
                            << "<key>DeviceIdiom</key><string>" << idiom << "</string></dict></plist>\n";
        device::reloadMainScreenForTesting();
    }
    ~ProfiledScreen()
    {
        // The root has to go before the reload. Left to the member's own destruction it would
        // outlive this body, and the screen would be read again while the temporary root was still
        // there.
        m_root.reset();
        device::reloadMainScreenForTesting();
    }
    // An object stands for one process-wide change of screen, which must be undone once, so it
    // cannot be copied.
    ProfiledScreen(const ProfiledScreen&) = delete;
    ProfiledScreen& operator=(const ProfiledScreen&) = delete;

private:
    // Optional only so that the destructor can end the root early; it is filled from the moment
    // the object is built.
    std::optional<TemporaryRoot> m_root { std::in_place,
        RootOptions { .contents = RootContents::Empty, .use = RootUse::ThisProcess, .stem = "lumiqa-split" } };
};

// Fixture for the container tests. A test calls start() first, to choose the device, then builds
// controllers with the static helpers and hands the container to show(). What the helpers build is
// autoreleased, and m_pool, declared first, is destroyed last, after the window and the screen.
class SplitView : public ::testing::Test {
protected:
    void start(const std::string& idiom, CGSize size)
    {
        m_screen.emplace(idiom, size);
        gHeard.clear();
    }
    void TearDown() override
    {
        // The window is let go while the screen it was sized for is still the main one; only then
        // is the profile undone.
        m_window = nullptr;
        m_screen.reset();
    }

    static id make(Class cls) { return send<id()>(send<id()>(cls, SEL_("alloc")), SEL_("init"))->autorelease(); }
    static id page(const char* title)
    {
        id made = make(recordingControllerClass());
        setTitle(made, NSStr(title));
        return made;
    }
    // The class can be replaced so that a test can tell its own navigation subclass from the stock
    // one.
    static id navigation(id root, Class cls = UINavigationControllerClass())
    {
        return send<id(id)>(send<id()>(cls, SEL_("alloc")), SEL_("initWithRootViewController:"), root)->autorelease();
    }
    // Children are handed over before anything here asks for the container's view.
    static id split(const std::vector<Ref<Object>>& children, Class cls = UISplitViewControllerClass())
    {
        id made = make(cls);
        setChildren(made, children);
        return made;
    }
    static void setChildren(id container, const std::vector<Ref<Object>>& children)
    {
        setViewControllers(container, device::arrayOfObjects(children));
    }
    // Shows `controller` as the root of a key window the size of the screen.
    void show(id controller)
    {
        // Unlike the controllers, the window is not autoreleased: m_window holds it until
        // TearDown, so it is released at a known moment.
        m_window = adopt(send<id(CGRect)>(
            send<id()>(UIWindowClass(), SEL_("alloc")), SEL_("initWithFrame:"), boundsOf(mainScreen())));
        setRootViewController(m_window, controller);
        makeKeyAndVisible(m_window);
        // The first layout settles the frames. Then the notes are emptied, so that a test sees
        // just the appearance calls caused by what it does after show().
        device::runLayoutPass(m_window);
        gHeard.clear();
    }

    static std::vector<Ref<Object>> children(id controller)
    {
        return device::objectsOfArray(childViewControllersOf(controller));
    }
    // The search starts at the view itself: a controller's own view answers that controller, while
    // a view without one answers the nearest controller further up.
    static id ancestorController(id view) { return send<id()>(view, SEL_("_viewControllerForAncestor")); }
    // Depth-first search below `view`, which is not itself tested. A subview is tested before its
    // descendants, so the first match in subview order wins; null means that no descendant is of
    // the kind.
    static id firstSubviewOf(id view, Class kind)
    {
        for (const Ref<Object>& subview : device::objectsOfArray(send<id()>(view, SEL_("subviews")))) {
            if (object_isKindOfClass(subview, kind))
                return subview.get();
            if (id deeper = firstSubviewOf(subview, kind))
                return deeper;
        }
        return nullptr;
    }

    AutoreleasePool m_pool;
    std::optional<ProfiledScreen> m_screen;
    Ref<Object> m_window;
};

// The nesting the device's settings chrome relies on: from any view of the bar, the controller
// of its superview is the container, the container's last child the navigation controller, and
// that controller's last child the page on top.
TEST_F(SplitView, TheBarsSuperviewBelongsToTheContainerWhoseLastChildIsTheNavigation)
{
    start("phone", CGSizeMake(390, 844));
    // Both subclasses add no methods. They exist so that the kind check further down proves that
    // the very controller made here was found, not just some navigation controller.
    Class containerClass = defineClass({
        .name = uniqueName("PrefsSplit").c_str(),
        .superclass = UISplitViewControllerClass(),
    });
    Class rootClass = defineClass({
        .name = uniqueName("PrefsRoot").c_str(),
        .superclass = UINavigationControllerClass(),
    });

    id list = page("Settings");
    // The navigation is the container's only child, so it is both first and last, and on the phone
    // it is the one shown.
    id root = navigation(list, rootClass);
    id container = split({ Ref<Object>(root) }, containerClass);
    show(container);
    id detail = page("Pane");
    pushViewController(root, detail, true);
    // The push brings in a new page and a back button; their frames and superviews are read after
    // this pass.
    device::runLayoutPass(m_window);

    id bar = navigationBarOf(root);
    // The bar has left its navigation controller's view for the container's. The lookups below
    // depend on that: were it still in the navigation's view, the search upwards would end at the
    // navigation controller.
    EXPECT_EQ(superviewOf(bar), viewOf(container));
    id background = firstSubviewOf(bar, UIBarBackgroundClass());
    id backButton = firstSubviewOf(bar, UIButtonBarButtonClass());
    ASSERT_NE(background, nullptr);
    ASSERT_NE(backButton, nullptr);
    // The search returns the first bar button it meets, so this makes sure that it is the back
    // button before its ancestors are examined.
    ASSERT_TRUE(send<bool()>(backButton, SEL_("isBackButton")));
    // The two start at different depths, since the back button's superview is a wrapper inside the
    // bar. Both climb to the container, and going down by last children then leads to the
    // navigation controller and to the page on top.
    for (id from : { superviewOf(background), superviewOf(backButton) }) {
        id found = ancestorController(from);
        EXPECT_EQ(found, container);
        EXPECT_TRUE(object_isKindOfClass(children(found).back(), rootClass));
        EXPECT_EQ(children(children(found).back()).back().get(), detail);
    }
    EXPECT_EQ(superviewOf(superviewOf(backButton)), bar) << "two levels above a bar button is the bar";

    // The pages stay the navigation controller's: under the bar, filling its view; the bar lies
    // below the status bar.
    EXPECT_EQ(superviewOf(viewOf(detail)), viewOf(root));
    // Moving the bar out does not change who owns the pages: a search from a page's view stops at
    // the page, and one from the navigation's view at the navigation.
    EXPECT_EQ(ancestorController(viewOf(detail)), detail);
    EXPECT_EQ(ancestorController(viewOf(root)), root);
    // The page takes the whole 390 by 844 and the bar lies over its top, so the page is not
    // shortened by the bar.
    EXPECT_EQ(frameOf(viewOf(detail)), CGRectMake(0, 0, 390, 844));
    EXPECT_EQ(frameOf(bar), CGRectMake(0, 47, 390, kNavigationBarHeight));
    EXPECT_EQ(superviewOf(viewOf(list)), nullptr) << "the page below is off screen";
}

// One device and the layout expected on it. The rects are in the coordinates of the container's
// view, and a width of 0 marks a column as hidden.
struct ColumnsCase {
    const char* name;
    const char* idiom;
    CGSize screen;
    bool collapsed;
    CGRect primary; // the first child's view; a zero rect: not shown
    CGRect secondary;
};

// GoogleTest finds this by name and prints a failing case as its name instead of as raw bytes.
void PrintTo(const ColumnsCase& c, std::ostream* out) { *out << c.name; }

// SplitView is already a ::testing::Test, so only the parameter interface is added; TestWithParam
// would bring in a second Test base.
class SplitColumnsTest : public SplitView, public ::testing::WithParamInterface<ColumnsCase> { };

TEST_P(SplitColumnsTest, ThePhoneShowsTheLastChildAndThePadBothColumns)
{
    const ColumnsCase& c = GetParam();
    start(c.idiom, c.screen);
    id primaryPage = page("List");
    id secondaryPage = page("Detail");
    id primary = navigation(primaryPage);
    id secondary = navigation(secondaryPage);
    id container = split({ Ref<Object>(primary), Ref<Object>(secondary) });
    show(container);

    EXPECT_EQ(send<bool()>(container, SEL_("isCollapsed")), c.collapsed);
    EXPECT_EQ(send<double()>(container, SEL_("primaryColumnWidth")), c.collapsed ? 0 : kSplitPrimaryColumnWidth);
    // Collapsing hides a child but does not remove it: both lists still hold the two, in order, on
    // the phone as on the pad.
    const std::vector<Ref<Object>> expected { Ref<Object>(primary), Ref<Object>(secondary) };
    EXPECT_EQ(children(container), expected);
    EXPECT_EQ(device::objectsOfArray(viewControllersOf(container)), expected);

    // Here `page` is the controller inside the column and hides the fixture's page() helper.
    for (auto [child, page, column] :
        { std::tuple { primary, primaryPage, c.primary }, std::tuple { secondary, secondaryPage, c.secondary } }) {
        const bool shown = column.size.width > 0;
        // Compares two truths, so it fails both for a shown child missing from the container's
        // view and for a hidden one left in it.
        EXPECT_EQ(superviewOf(viewOf(child)) == viewOf(container), shown);
        id bar = navigationBarOf(child);
        if (!shown) {
            EXPECT_EQ(superviewOf(bar), viewOf(child)) << "a navigation not shown keeps its own bar";
            continue;
        }
        EXPECT_EQ(frameOf(viewOf(child)), column);
        EXPECT_EQ(superviewOf(bar), viewOf(container));
        // The bar is placed in the container, so it starts at the column's x, 320 for the pad's
        // secondary. The page is placed in its own navigation's view and so starts at 0 in either
        // column.
        EXPECT_EQ(frameOf(bar), CGRectMake(column.origin.x, 47, column.size.width, kNavigationBarHeight));
        EXPECT_EQ(frameOf(viewOf(page)), CGRectMake(0, 0, column.size.width, column.size.height))
            << "the page follows its column after a layout pass";
        EXPECT_EQ(ancestorController(superviewOf(bar)), container);
    }
}

// The phone gives its full width to the last child. On the pad the primary takes 320 of the 820
// points, and the secondary starts there with the remaining 500.
INSTANTIATE_TEST_SUITE_P(Idioms, SplitColumnsTest,
    testing::Values(
        ColumnsCase { "phone", "phone", CGSizeMake(390, 844), true, CGRectZero, CGRectMake(0, 0, 390, 844) },
        ColumnsCase {
            "pad", "pad", CGSizeMake(820, 1180), false, CGRectMake(0, 0, 320, 1180), CGRectMake(320, 0, 500, 1180) }),
    CaseName());

TEST_F(SplitView, NewChildrenReplaceTheOldInOrderAndTheLeavingNavigationGetsItsBarBack)
{
    start("phone", CGSizeMake(390, 844));
    id first = page("First");
    // The navigation controller itself takes no notes; the entries come from the titled page
    // inside it, which shows that the calls are passed on to the page.
    id leaving = navigation(page("Leaving page"));
    id container = split({ Ref<Object>(first), Ref<Object>(leaving) });
    show(container);
    // Without the bar in the container at this point, finding it back in its own navigation later
    // would prove nothing.
    ASSERT_EQ(superviewOf(navigationBarOf(leaving)), viewOf(container));

    id incoming = page("Incoming");
    // Five entries go in and two stay: the first page and one "Incoming". The call does not fail
    // because of the entries it drops.
    setChildren(container,
        { Ref<Object>(first), Ref<Object>(incoming), Ref<Object>(incoming), Ref<Object>(container),
            Ref<Object>(NSStr("not a controller")) });
    EXPECT_EQ(children(container), (std::vector<Ref<Object>> { Ref<Object>(first), Ref<Object>(incoming) }))
        << "duplicates, the container itself and what is no controller are skipped";
    EXPECT_EQ(parentViewControllerOf(leaving), nullptr);
    EXPECT_EQ(superviewOf(viewOf(leaving)), nullptr);
    EXPECT_EQ(superviewOf(navigationBarOf(leaving)), viewOf(leaving));
    // Back in its own navigation the bar sits at y 0, not at the 47 it had in the container.
    EXPECT_EQ(frameOf(navigationBarOf(leaving)), CGRectMake(0, 0, 390, kNavigationBarHeight));
    EXPECT_EQ(superviewOf(viewOf(incoming)), viewOf(container));
    EXPECT_EQ(frameOf(viewOf(incoming)), CGRectMake(0, 0, 390, 844));
    // The two changes interleave: both "will" calls come before either "did" call, the leaving
    // page first in each pair. "First" is absent because it was hidden before the change and stays
    // hidden after it.
    EXPECT_EQ(gHeard,
        (std::vector<std::string> { "Leaving page will disappear", "Incoming will appear", "Leaving page did disappear",
            "Incoming did appear" }));

    // An empty list is accepted, and the container's view must then keep no subviews, neither
    // child views nor bars.
    setChildren(container, {});
    EXPECT_TRUE(children(container).empty());
    EXPECT_TRUE(device::objectsOfArray(send<id()>(viewOf(container), SEL_("subviews"))).empty());
}

TEST_F(SplitView, ShowingADetailPushesOntoTheShownNavigationWhenCollapsedElseReplacesTheSecondary)
{
    start("phone", CGSizeMake(390, 844));
    id primary = page("Primary");
    id root = navigation(page("Root"));
    id container = split({ Ref<Object>(primary), Ref<Object>(root) });
    show(container);
    id detail = page("Detail");
    send<void(id, id)>(container, SEL_("showDetailViewController:sender:"), detail, nullptr);
    // The detail goes on top of the navigation's own stack, so the container's children must be
    // the same two as before.
    EXPECT_EQ(topViewControllerOf(root), detail);
    EXPECT_EQ(children(container), (std::vector<Ref<Object>> { Ref<Object>(primary), Ref<Object>(root) }));

    // A shown child that is no navigation controller is replaced; a single child gains a secondary.
    id alone = split({ Ref<Object>(page("Alone")) });
    id other = page("Other");
    // This container is in no window and its view has not been asked for, so the child list must
    // change without a view: one child becomes "Alone" and "Other".
    send<void(id, id)>(alone, SEL_("showDetailViewController:sender:"), other, nullptr);
    ASSERT_EQ(children(alone).size(), 2U);
    EXPECT_EQ(children(alone).back().get(), other);
    id replacement = page("Replacement");
    // The last child is now a plain page, with nothing to push onto, so it is exchanged: "Alone"
    // and "Replacement", still two.
    send<void(id, id)>(alone, SEL_("showDetailViewController:sender:"), replacement, nullptr);
    ASSERT_EQ(children(alone).size(), 2U);
    EXPECT_EQ(children(alone).back().get(), replacement);
    // Loading the container's view places its children, so it is loaded before either side is read.
    id aloneView = viewOf(alone);
    EXPECT_EQ(superviewOf(viewOf(replacement)), aloneView);
    // The replaced child is let go fully and no longer names the container as its parent.
    EXPECT_EQ(parentViewControllerOf(other), nullptr);
}

// A lookup by string must give the same class object as the accessor, not an equal copy.
TEST_F(SplitView, IsFoundByName) { EXPECT_EQ(objc_getClass("UISplitViewController"), UISplitViewControllerClass()); }

} // namespace
