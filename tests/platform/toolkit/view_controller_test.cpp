// View controllers: loading the view, finding the controller of a view's nearest enclosing
// controlled view, and child controllers.
#include "platform/foundation/CollectionMessages.h"
#include "platform/foundation/Geometry.h"
#include "platform/runtime/ClassTable.h"
#include "platform/toolkit/ControllerMessages.h"
#include "platform/toolkit/UIScreen.h"
#include "platform/toolkit/UIView.h"
#include "platform/toolkit/UIViewController.h"
#include "platform/toolkit/ViewMessages.h"
#include "tests/support/UniqueNames.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

// Checks when a controller loads its view, which controller a view finds by looking up the tree,
// and how child controllers join and leave a parent. A controller class made at run time writes
// the loading and parent messages it receives into this shared log, which is cleared before each
// test, so both the calls and their order can be compared. Tests that need no log use the plain
// controller class.
std::vector<std::string> gCalls;

Class recordingControllerClass()
{
    static Class cls = defineClass({
        .name = uniqueName("RecordingVC").c_str(),
        .superclass = UIViewControllerClass(),
        .methods = {
            { "loadView", +[](id self, SEL _cmd) {
                gCalls.push_back("loadView");
                // Passes the class that defines this method and not the class of self, so that the
                // super lookup starts from the right place even for a subclass. Without this call
                // the inherited loading would be skipped.
                sendSuper<void()>(recordingControllerClass(), self, _cmd);
            } },
            { "viewDidLoad", +[](id self, SEL) {
                // The view is in place by now.
                gCalls.push_back(
                    send<bool()>(self, SEL_("isViewLoaded")) ? "viewDidLoad" : "viewDidLoad without a view");
            } },
            { "willMoveToParentViewController:",
                +[](id, SEL, id parent) { gCalls.push_back(parent ? "will move to a parent" : "will move to none"); } },
            { "didMoveToParentViewController:",
                +[](id, SEL, id parent) { gCalls.push_back(parent ? "did move to a parent" : "did move to none"); } },
        },
    });
    return cls;
}

class ViewControllers : public ::testing::Test {
protected:
    void SetUp() override { gCalls.clear(); }

    // The new controller belongs to the innermost pool open at the call, which the lifetime tests
    // use to end it early.
    static id controller(Class cls = recordingControllerClass()) { return send<id()>(cls, SEL_("new"))->autorelease(); }
    static id view() { return send<id()>(UIViewClass(), SEL_("new"))->autorelease(); }
    static void add(id parent, id child) { addSubview(parent, child); }
    static id ancestorController(id v) { return send<id()>(v, SEL_("_viewControllerForAncestor")); }

    AutoreleasePool m_pool;
};

TEST_F(ViewControllers, TheViewLoadsOnceOnFirstUseAtScreenSize)
{
    id vc = controller();
    // Both questions come before the view is first asked for, and neither may trigger loading; the
    // empty log proves it.
    EXPECT_FALSE(send<bool()>(vc, SEL_("isViewLoaded")));
    EXPECT_EQ(viewIfLoadedOf(vc), nullptr);
    EXPECT_TRUE(gCalls.empty());

    id loaded = viewOf(vc);
    ASSERT_NE(loaded, nullptr);
    // The second request answers the same view, and the log still holds a single pair of calls.
    EXPECT_EQ(viewOf(vc), loaded);
    EXPECT_EQ(gCalls, (std::vector<std::string> { "loadView", "viewDidLoad" }));
    const CGRect screen = boundsOf(mainScreen());
    EXPECT_EQ(frameOf(loaded), screen);
    EXPECT_EQ(ancestorController(loaded), vc);
}

TEST_F(ViewControllers, TheNearestControlledViewUpTheTreeGivesTheController)
{
    // The tree is outerView > plain > innerView > leaf, with outer controlling outerView and inner
    // controlling innerView.
    id outer = controller(UIViewControllerClass());
    id inner = controller(UIViewControllerClass());
    id outerView = view();
    id innerView = view();
    id plain = view();
    id leaf = view();
    setView(outer, outerView);
    setView(inner, innerView);
    add(outerView, plain);
    add(plain, innerView);
    add(innerView, leaf);

    EXPECT_EQ(ancestorController(leaf), inner);
    EXPECT_EQ(ancestorController(innerView), inner);
    // The search only goes upwards: the controlled view below plain is not considered.
    EXPECT_EQ(ancestorController(plain), outer);
    EXPECT_EQ(ancestorController(outerView), outer);
    EXPECT_EQ(ancestorController(view()), nullptr);

    // A view given to no controller any more answers the next one up.
    setView(inner, view());
    // The leaf now passes innerView and plain before it reaches a controlled view.
    EXPECT_EQ(ancestorController(leaf), outer);
}

TEST_F(ViewControllers, AViewDoesNotKeepItsControllerAlive)
{
    id shown = view();
    {
        // The view was made in the outer pool and the controller in this one, so draining it
        // leaves the view alone. The null answer afterwards shows that the view neither retained
        // its controller nor kept a stale pointer to it.
        AutoreleasePool inner;
        id vc = controller(UIViewControllerClass());
        setView(vc, shown);
        EXPECT_EQ(ancestorController(shown), vc);
    }
    EXPECT_EQ(ancestorController(shown), nullptr);
}

TEST_F(ViewControllers, ChildControllersComeAndGo)
{
    id parent = controller(UIViewControllerClass());
    id other = controller(UIViewControllerClass());
    // Only the child records, so messages sent to either parent would not appear in the log.
    id child = controller();

    addChildViewController(parent, child);
    EXPECT_EQ(parentViewControllerOf(child), parent);
    EXPECT_EQ(countOf(childViewControllersOf(parent)), 1);
    // Adding sends only the "will" message; the "did" message is not part of the call.
    EXPECT_EQ(gCalls, std::vector<std::string> { "will move to a parent" });

    // Adopted by another parent, it leaves the first.
    gCalls.clear();
    addChildViewController(other, child);
    EXPECT_EQ(parentViewControllerOf(child), other);
    EXPECT_EQ(countOf(childViewControllersOf(parent)), 0);
    // Leaving the old parent is reported before joining the new one.
    EXPECT_EQ(gCalls, (std::vector<std::string> { "did move to none", "will move to a parent" }));

    gCalls.clear();
    removeFromParentViewController(child);
    // The second removal finds no parent and sends nothing, so the log below has one entry.
    removeFromParentViewController(child);
    EXPECT_EQ(parentViewControllerOf(child), nullptr);
    EXPECT_EQ(countOf(childViewControllersOf(other)), 0);
    EXPECT_EQ(gCalls, std::vector<std::string> { "did move to none" });

    // Making a controller its own child is ignored and leaves it without a parent.
    addChildViewController(child, child);
    EXPECT_EQ(parentViewControllerOf(child), nullptr);
}

TEST_F(ViewControllers, AChildOutlivingItsParentHasNone)
{
    id child = controller(UIViewControllerClass());
    {
        AutoreleasePool inner;
        id parent = controller(UIViewControllerClass());
        addChildViewController(parent, child);
    }
    // The parent went with the inner pool, so the child's link to it must have been cleared and
    // not left dangling.
    EXPECT_EQ(parentViewControllerOf(child), nullptr);
}

} // namespace
