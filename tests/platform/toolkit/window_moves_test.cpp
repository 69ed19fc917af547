// Moves into and out of windows: who hears willMoveToWindow:/didMoveToWindow and when, the
// process's window list, and a window's root view controller.
#include "platform/foundation/Geometry.h"
#include "platform/runtime/ClassTable.h"
#include "platform/toolkit/ControllerMessages.h"
#include "platform/toolkit/LayoutPass.h"
#include "platform/toolkit/UIView.h"
#include "platform/toolkit/UIViewController.h"
#include "platform/toolkit/UIWindow.h"
#include "platform/toolkit/ViewMessages.h"
#include "tests/support/UniqueNames.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

namespace {

// The shared log of the recording classes. It is a global because their methods are plain function
// pointers made from lambdas, which can't capture a test's own list. SetUp() and tree() empty it.
std::vector<std::string> gHeard;

// Turns a view into its log name by tag, so a view tagged 3 is "v3". Null gives "none".
std::string nameOf(id view) { return view ? "v" + std::to_string(tagOf(view)) : "none"; }

// A view class that notes every window and superview message it hears, by its tag.
Class recordingViewClass()
{
    // Static, so the class is defined on the first call and shared by the later tests of the
    // process. uniqueName() keeps its name apart from other classes in the runtime's single table.
    static Class cls = defineClass({
        .name = uniqueName("RecordingMovesView").c_str(),
        .superclass = UIViewClass(),
        .methods = {
            { "willMoveToWindow:",
                +[](id self, SEL, id window) {
                    // The direction comes from the argument here, since the message announces a
                    // window that is still to come. A null window means the view is leaving.
                    gHeard.push_back(nameOf(self) + " will " + (window ? "enter" : "leave"));
                } },
            { "didMoveToWindow", +[](id self, SEL) {
                // The new window is in place when didMoveToWindow arrives.
                gHeard.push_back(nameOf(self) + " did " + (windowOf(self) ? "enter" : "leave"));
            } },
        },
    });
    return cls;
}

// A controller class that notes its appearance calls.
Class recordingControllerClass()
{
    // These overrides replace the inherited appearance methods without calling super, and log the
    // order of the calls but not which controller heard them.
    static Class cls = defineClass({
        .name = uniqueName("RecordingController").c_str(),
        .superclass = UIViewControllerClass(),
        .methods = {
            { "viewWillAppear:", +[](id, SEL, bool) { gHeard.push_back("will appear"); } },
            { "viewDidAppear:", +[](id, SEL, bool) { gHeard.push_back("did appear"); } },
            { "viewWillDisappear:", +[](id, SEL, bool) { gHeard.push_back("will disappear"); } },
            { "viewDidDisappear:", +[](id, SEL, bool) { gHeard.push_back("did disappear"); } },
        },
    });
    return cls;
}

// Builds tagged views and windows for the tests. The helpers hand out autoreleased objects, so a
// test that needs one to outlive a pool, or to end at a known moment, must hold it in a Ref.
class WindowMoves : public ::testing::Test {
protected:
    void SetUp() override { gHeard.clear(); }

    // The object from alloc and initWithFrame: is owned by the caller. Autoreleasing it passes
    // that ownership to the innermost pool, which is m_pool unless a test opens another.
    static id make(Class cls, long tag)
    {
        id view = send<id(CGRect)>(send<id()>(cls, SEL_("alloc")), SEL_("initWithFrame:"), CGRectMake(0, 0, 100, 50));
        setTag(view, tag);
        return view->autorelease();
    }
    static id window() { return make(UIWindowClass(), 0); }
    static id view(long tag) { return make(recordingViewClass(), tag); }
    static void add(id parent, id child) { addSubview(parent, child); }

    // v1 holding v2 (holding v3) and v4.
    id tree()
    {
        // The tags follow a parents-first walk, so the expected logs read v1, v2, v3, v4. Building
        // happens outside a window, and the log is emptied before returning, so it starts with
        // what the caller does to the tree.
        id top = view(1);
        id middle = view(2);
        add(top, middle);
        add(middle, view(3));
        add(top, view(4));
        gHeard.clear();
        return top;
    }

    // A member rather than a local, so that it covers SetUp(), the test body and the static
    // helpers called from it.
    AutoreleasePool m_pool;
};

// The order checked is a full "will" pass over the tree before the first "did", each pass going
// down into v2's child before reaching v4.
TEST_F(WindowMoves, EnteringAndLeavingReachEveryDescendantParentsFirst)
{
    id win = window();
    id top = tree();

    add(win, top);
    EXPECT_EQ(gHeard,
        (std::vector<std::string> { "v1 will enter", "v2 will enter", "v3 will enter", "v4 will enter", "v1 did enter",
            "v2 did enter", "v3 did enter", "v4 did enter" }));
    id deepest = viewWithTag(top, 3L);
    EXPECT_EQ(windowOf(deepest), win);
    // A window counts as being in itself, which is why views can find theirs by walking up.
    EXPECT_EQ(windowOf(win), win);

    gHeard.clear();
    removeFromSuperview(top);
    EXPECT_EQ(gHeard,
        (std::vector<std::string> { "v1 will leave", "v2 will leave", "v3 will leave", "v4 will leave", "v1 did leave",
            "v2 did leave", "v3 did leave", "v4 did leave" }));
    // The removed tree is still alive here because m_pool has yet to release it, so the old
    // pointer can be asked for its window.
    EXPECT_EQ(windowOf(deepest), nullptr);
}

TEST_F(WindowMoves, MovesThatKeepTheWindowSendNothing)
{
    // The move is a plain function pointer, so its lambdas take all they work on as arguments and
    // can't capture from the test.
    struct Case {
        const char* what;
        bool startsInWindow;
        void (*move)(id win, id top, id other);
    };
    const std::vector<Case> cases {
        { "to another superview in the same window", true, [](id, id top, id other) { add(other, top); } },
        { "reordered in its superview", true, [](id win, id top, id) { insertSubview(win, top, 0L); } },
        { "between two views outside any window", false,
            [](id, id top, id) {
                id a = view(7);
                id b = view(8);
                add(a, top);
                add(b, top);
            } },
    };
    // A new window and tree for each case keeps one move from affecting the next.
    for (const Case& c : cases) {
        id win = window();
        id other = view(5);
        add(win, other);
        id top = tree();
        if (c.startsInWindow)
            add(win, top);
        // Entering the window is part of the setup, so its messages are dropped just before the
        // move.
        gHeard.clear();
        c.move(win, top, other);
        EXPECT_TRUE(gHeard.empty()) << c.what << ": " << (gHeard.empty() ? "" : gHeard.front());
    }
}

TEST_F(WindowMoves, AViewAddedToAViewInAWindowEntersIt)
{
    id win = window();
    id holder = view(5);
    add(win, holder);
    gHeard.clear();
    // tree() runs as an argument, so its own emptying of the log comes before the add. What
    // remains is 4 views times 2 messages, the 8 counted below.
    add(holder, tree());
    EXPECT_EQ(std::count(gHeard.begin(), gHeard.end(), std::string("v3 did enter")), 1);
    EXPECT_EQ(gHeard.size(), 8u);
}

TEST_F(WindowMoves, ADidMoveToWindowOverrideMayChangeTheTree)
{
    // A host that builds subviews as it enters a window: the new subview hears its own
    // entry once, and nothing is sent twice.
    static Class builder = defineClass({
        .name = uniqueName("BuildingView").c_str(),
        .superclass = recordingViewClass(),
        .methods = {
            { "didMoveToWindow", +[](id self, SEL _cmd) {
                // Super goes first so that "v1 did enter" is logged before the new child's
                // messages. The tag check then keeps a second entry from adding another v9. The
                // lambda can name builder without a capture because it is static.
                sendSuper<void()>(builder, self, _cmd);
                if (windowOf(self) && !viewWithTag(self, 9L))
                    add(self, view(9));
            } },
        },
    });
    id win = window();
    add(win, make(builder, 1));
    EXPECT_EQ(gHeard, (std::vector<std::string> { "v1 will enter", "v1 did enter", "v9 will enter", "v9 did enter" }));
}

TEST_F(WindowMoves, WindowsAreListedInCreationOrderWithoutBeingOwned)
{
    id first = window();
    // This Ref is what keeps the second window alive once the inner pool drains, which makes the
    // later release happen at a chosen line.
    Ref<Object> second;
    {
        AutoreleasePool inner;
        second = window();
    }
    // Gives the position of a window in the list, or the list's length when it is absent.
    auto listed = [](id win) {
        auto all = device::allWindows();
        return std::find(all.begin(), all.end(), win) - all.begin();
    };
    EXPECT_LT(listed(first), listed(second));
    // Counted relative to this moment, since the list belongs to the process and may hold other
    // windows. Dropping the last reference must shorten it by one, which shows that the list
    // doesn't keep a window alive.
    const auto countBefore = device::allWindows().size();
    second = nullptr;
    EXPECT_EQ(device::allWindows().size(), countBefore - 1);
}

TEST_F(WindowMoves, RootViewControllerShowsItsViewFullSizeAndHearsAppearance)
{
    id win = window();
    // The object from new is already owned, so adopt() takes that ownership over rather than
    // autoreleasing it.
    Ref<Object> controller = adopt(send<id()>(recordingControllerClass(), SEL_("new")));
    setRootViewController(win, controller.get());

    id shown = viewOf(controller);
    EXPECT_EQ(rootViewControllerOf(win), controller.get());
    EXPECT_EQ(superviewOf(shown), win);
    EXPECT_EQ(frameOf(shown), boundsOf(win));
    EXPECT_EQ(gHeard, (std::vector<std::string> { "will appear", "did appear" }));

    gHeard.clear();
    // The replacement is a plain controller whose own appearance isn't logged, so the log holds
    // just what the outgoing one hears.
    Ref<Object> next = adopt(send<id()>(UIViewControllerClass(), SEL_("new")));
    setRootViewController(win, next.get());
    EXPECT_EQ(superviewOf(shown), nullptr);
    EXPECT_EQ(gHeard, (std::vector<std::string> { "will disappear", "did disappear" }));

    makeKeyAndVisible(win);
    EXPECT_TRUE(isKeyWindow(win));
    EXPECT_FALSE(isHidden(win));
}

} // namespace
