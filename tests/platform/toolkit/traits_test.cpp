// Tint colour changes reaching the views that inherit them, and the application's key window.
#include "platform/foundation/CollectionMessages.h"
#include "platform/foundation/Geometry.h"
#include "platform/runtime/ClassTable.h"
#include "platform/runtime/ObjectMessages.h"
#include "platform/toolkit/LayoutPass.h"
#include "platform/toolkit/UIApplication.h"
#include "platform/toolkit/UIColor.h"
#include "platform/toolkit/UIView.h"
#include "platform/toolkit/UIWindow.h"
#include "platform/toolkit/ViewMessages.h"
#include "tests/support/UniqueNames.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

// Checks which views hear that their tint changed after a colour is set or a view is moved, and
// which window the application answers as key. Views of a class made at run time add their tags to
// this shared log, and reading it through the fixture also empties it, so each expectation covers
// just the steps since the last read. The application test uses neither the log nor the tree.
std::vector<long> gTintChanges; // the tags of the views told, in order

Class tintNotingViewClass()
{
    // The static makes the class once and hands the same one to every later caller.
    static Class cls = defineClass({
        .name = uniqueName("TintNotingView").c_str(),
        .superclass = UIViewClass(),
        .methods = {
            { "tintColorDidChange", +[](id self, SEL) { gTintChanges.push_back(tagOf(self)); } },
        },
    });
    return cls;
}

class TintChanges : public ::testing::Test {
protected:
    // root(1) > middle(2) > { leaf(3), ownTint(4) > below(5) }; other(6) stands apart.
    void SetUp() override
    {
        // Tag n is stored at index n - 1, so tags start at 1 and a lookup of 0 would run off the
        // front.
        for (long tag = 1; tag <= 6; ++tag)
            views.push_back(make(tag));
        add(root(), view(2));
        add(view(2), view(3));
        add(view(2), view(4));
        add(view(4), view(5));
        setTint(view(4), UIColorWithRGBA(1, 1, 0, 1));
        // Building the tree may itself notify views, so the log is emptied last and each test
        // starts from nothing.
        gTintChanges.clear();
    }

    static id make(long tag)
    {
        // The vector holds plain pointers; it is the pool that keeps the views alive until the
        // test ends.
        id made = send<id()>(send<id()>(tintNotingViewClass(), sel("alloc")), sel("init"))->autorelease();
        setTag(made, tag);
        return made;
    }
    id view(long tag) const { return views[static_cast<size_t>(tag - 1)]; }
    id root() const { return view(1); }
    static void add(id parent, id child) { send<void(id)>(parent, sel("addSubview:"), child); }
    static void setTint(id view, id colour) { send<void(id)>(view, sel("setTintColor:"), colour); }
    static std::vector<long> told() { return std::exchange(gTintChanges, {}); }

    AutoreleasePool pool;
    std::vector<id> views;
};

TEST_F(TintChanges, ASetTintReachesTheViewAndTheDescendantsThatInheritIt)
{
    // The walk goes parent first and stops at view 4, whose yellow hides the change from 5 as
    // well.
    setTint(root(), UIColorWithRGBA(0, 1, 0, 1));
    EXPECT_EQ(told(), (std::vector<long> { 1, 2, 3 })) << "4 and below keep their own";
    EXPECT_TRUE(isEqual(tintColorOf(view(3)), UIColorWithRGBA(0, 1, 0, 1)));

    // This is a second colour object with the same components, so the comparison has to be by
    // value and not by pointer.
    setTint(root(), UIColorWithRGBA(0, 1, 0, 1));
    EXPECT_EQ(told(), std::vector<long> {}) << "an equal colour changes nothing";

    setTint(view(2), UIColorWithRGBA(1, 0, 0, 1));
    EXPECT_EQ(told(), (std::vector<long> { 2, 3 }));
    setTint(root(), UIColorWithRGBA(0, 0, 1, 1));
    EXPECT_EQ(told(), (std::vector<long> { 1 })) << "the middle view's own tint shields its tree";

    setTint(view(4), nullptr);
    EXPECT_EQ(told(), (std::vector<long> { 4, 5 })) << "back to inheriting the middle view's red";
}

TEST_F(TintChanges, AMoveUnderAnotherTintTellsTheMovedTree)
{
    setTint(view(2), UIColorWithRGBA(1, 0, 0, 1));
    // Without its own yellow, view 4 takes red from view 2, so the moves below can change the
    // colour it sees. The notes from these two setters are then thrown away.
    setTint(view(4), nullptr);
    told();

    add(view(6), view(4)); // from red to the default blue, with its inheriting child
    EXPECT_EQ(told(), (std::vector<long> { 4, 5 }));
    add(root(), view(4)); // the root's default blue too
    EXPECT_EQ(told(), std::vector<long> {});
    add(view(2), view(4));
    EXPECT_EQ(told(), (std::vector<long> { 4, 5 }));
    send<void()>(view(4), sel("removeFromSuperview"));
    EXPECT_EQ(told(), (std::vector<long> { 4, 5 })) << "a view with no superview answers the default";
}

TEST(Application, TheKeyWindowIsTheOneMadeKeyElseTheFirstWindow)
{
    AutoreleasePool pool;
    id application = send<id()>(UIApplicationClass(), sel("sharedApplication"));
    EXPECT_EQ(send<id()>(UIApplicationClass(), sel("sharedApplication")), application);

    auto window = [] {
        // There is no autorelease here, so the Ref is the window's owner and clearing it further
        // down can end the window at once.
        return adopt(send<id(CGRect)>(send<id()>(UIWindowClass(), sel("alloc")), sel("initWithFrame:"), CGRectZero));
    };
    Ref<Object> first = window();
    Ref<Object> second = window();
    makeKeyAndVisible(second);
    EXPECT_EQ(send<id()>(application, sel("keyWindow")), second.get());
    send<void()>(first, sel("makeKeyWindow"));
    EXPECT_EQ(send<id()>(application, sel("keyWindow")), first.get());

    first = nullptr;
    // Compared with the front of the device's list and not with the second window, since windows
    // from elsewhere in the process may come before it.
    EXPECT_EQ(send<id()>(application, sel("keyWindow")), device::allWindows().front()) << "the key window went";
    EXPECT_EQ(device::allWindows().back(), second.get());
    id windows = send<id()>(application, sel("windows"));
    EXPECT_EQ(countOf(windows), static_cast<long long>(device::allWindows().size()));
}

} // namespace
