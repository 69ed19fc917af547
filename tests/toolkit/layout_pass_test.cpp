// Layout passes: every view hears layoutSubviews (parents first), then every layer hears
// layoutSublayers; layoutIfNeeded does the same for one view's tree; a pass asked for from
// inside a pass over the same views does not start again.
#include "platform/foundation/Geometry.h"
#include "platform/foundation/NSString.h"
#include "platform/toolkit/CALayer.h"
#include "platform/toolkit/LayoutPass.h"
#include "platform/toolkit/UIView.h"
#include "platform/toolkit/UIViewController.h"
#include "platform/toolkit/UIWindow.h"
#include "tests/support/UniqueNames.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

// The log that all recording classes write to, in call order. It is a global because their methods
// are lambdas without captures, used as plain functions.
std::vector<std::string> gCalls;

// What the recording view does inside layoutSubviews, besides noting the call.
enum class Reentry { None, ItselfAgain, ItsSuperview };
Reentry gReentry = Reentry::None;

// Built on the first call and kept in the static, so later tests reuse the class instead of
// registering another. The same holds for the two classes below.
Class recordingLayerClass()
{
    static Class cls = [] {
        Class made = objc_allocateClassPair(CALayerClass(), uniqueName("LayoutLayer").c_str());
        class_addMethod(made, sel("layoutSublayers"), +[](id self, SEL) {
            // A layer that backs a view has that view as its delegate and is logged by the view's
            // tag, as in "layer of v2". One without a delegate is logged by name, as in "layer
            // extra".
            id owner = send<id()>(self, SEL_("delegate"));
            gCalls.push_back(owner ? "layer of v" + std::to_string(send<long()>(owner, SEL_("tag")))
                                   : "layer " + std::string(NSStringView(send<id()>(self, SEL_("name")))));
        });
        objc_registerClassPair(made);
        return made;
    }();
    return cls;
}

Class recordingViewClass()
{
    static Class cls = [] {
        Class made = objc_allocateClassPair(UIViewClass(), uniqueName("LayoutView").c_str());
        // layerClass is a class method, so it goes on the metaclass, which object_getClass gives
        // for a class. Added to `made` itself it would answer only to instances, and the views
        // would not get recording layers.
        class_addMethod(object_getClass(made), sel("layerClass"), +[](id, SEL) { return recordingLayerClass(); });
        class_addMethod(made, sel("layoutSubviews"), +[](id self, SEL) {
            // Noted before any re-entry, so a pass that starts over shows up as extra entries in
            // the log.
            gCalls.push_back("v" + std::to_string(send<long()>(self, SEL_("tag"))));
            if (gReentry == Reentry::ItselfAgain)
                send<void()>(self, SEL_("layoutIfNeeded"));
            if (gReentry == Reentry::ItsSuperview)
                send<void()>(send<id()>(self, SEL_("superview")), SEL_("layoutIfNeeded"));
        });
        objc_registerClassPair(made);
        return made;
    }();
    return cls;
}

Class recordingControllerClass()
{
    static Class cls = [] {
        Class made = objc_allocateClassPair(UIViewControllerClass(), uniqueName("LayoutController").c_str());
        class_addMethod(made, sel("viewWillLayoutSubviews"), +[](id, SEL) { gCalls.push_back("controller will"); });
        class_addMethod(made, sel("viewDidLayoutSubviews"), +[](id, SEL) { gCalls.push_back("controller did"); });
        objc_registerClassPair(made);
        return made;
    }();
    return cls;
}

class LayoutPass : public ::testing::Test {
protected:
    // The log and the re-entry mode are globals that outlast a test, so each test starts by
    // resetting both.
    void SetUp() override
    {
        gCalls.clear();
        gReentry = Reentry::None;
    }
    void TearDown() override { gReentry = Reentry::None; }

    static id view(long tag)
    {
        // `new` returns an owned reference; autorelease hands it to m_pool, so tests can use plain
        // ids until the fixture goes.
        id made = send<id()>(recordingViewClass(), SEL_("new"))->autorelease();
        send<void(long)>(made, SEL_("setTag:"), tag);
        return made;
    }
    static void add(id parent, id child) { send<void(id)>(parent, SEL_("addSubview:"), child); }

    // v1 holds v2 (which holds v3) and v4; v1's layer also holds a layer "extra" backing no view.
    static id tree()
    {
        // The tags follow a depth-first walk. A walk level by level would log v1, v2, v4, v3, so
        // the expected order tells the two apart.
        id top = view(1);
        id middle = view(2);
        add(top, middle);
        add(middle, view(3));
        add(top, view(4));
        id extra = send<id()>(recordingLayerClass(), SEL_("layer"));
        send<void(id)>(extra, SEL_("setName:"), NSStr("extra"));
        // Added after both subviews, so it is the last of v1's sublayers and the last entry in a
        // full pass.
        send<void(id)>(send<id()>(top, SEL_("layer")), SEL_("addSublayer:"), extra);
        return top;
    }

    AutoreleasePool m_pool;
};

TEST_F(LayoutPass, ViewsThenLayersParentsFirst)
{
    // A plain UIWindow, not a recording class, so the window itself adds nothing to the log.
    id window = send<id()>(UIWindowClass(), SEL_("new"))->autorelease();
    add(window, tree());
    device::runLayoutPass(window);
    EXPECT_EQ(gCalls, (std::vector<std::string> { "v1", "v2", "v3", "v4", "layer of v1", "layer of v2", "layer of v3",
                          "layer of v4", "layer extra" }));

    gCalls.clear();
    // Nothing was marked as needing layout in between, so this shows that a pass does not depend
    // on such a mark. The 9 entries are four views, their four layers and "extra".
    device::runLayoutPass(window);
    EXPECT_EQ(gCalls.size(), 9u) << "every pass reaches every view and layer again";
}

TEST_F(LayoutPass, LayoutIfNeededCoversOnlyThatViewsTree)
{
    id top = tree();
    // Starts at v2, so v1 above it, its sibling v4 and the extra layer on v1 must all stay out of
    // the log.
    send<void()>(send<id(long)>(top, SEL_("viewWithTag:"), 2L), SEL_("layoutIfNeeded"));
    EXPECT_EQ(gCalls, (std::vector<std::string> { "v2", "v3", "layer of v2", "layer of v3" }));
}

TEST_F(LayoutPass, AskingAgainFromInsideAPassDoesNotStartOver)
{
    for (Reentry reentry : { Reentry::ItselfAgain, Reentry::ItsSuperview }) {
        gCalls.clear();
        id top = tree();
        // Switched on only around the pass, so building the tree cannot trigger a nested one.
        gReentry = reentry;
        device::runLayoutPass(top);
        gReentry = Reentry::None;
        // The count is enough here: with one call for each of the 4 views and 5 layers it is 9,
        // and a nested pass that started over would push it higher. A failure prints 1 for
        // ItselfAgain and 2 for ItsSuperview.
        EXPECT_EQ(gCalls.size(), 9u) << static_cast<int>(reentry);
    }
}

TEST_F(LayoutPass, AControllerHearsItsViewsLayout)
{
    Ref<Object> controller = adopt(send<id()>(recordingControllerClass(), SEL_("new")));
    id top = tree();
    send<void(id)>(controller, SEL_("setView:"), top);
    send<void()>(top, SEL_("layoutIfNeeded"));
    // Must stop the test when it fails, because begin() + 3 below would run past the end of a
    // shorter log.
    ASSERT_GE(gCalls.size(), 3u);
    // Only the first three entries matter: the controller's two callbacks enclose its own view's
    // layoutSubviews, and "controller did" comes before the subviews are reached.
    EXPECT_EQ(std::vector<std::string>(gCalls.begin(), gCalls.begin() + 3),
        (std::vector<std::string> { "controller will", "v1", "controller did" }));
}

} // namespace
