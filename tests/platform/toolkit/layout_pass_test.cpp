// Layout passes: every view hears layoutSubviews (parents first), then every layer hears
// layoutSublayers; layoutIfNeeded does the same for one view's tree; a pass asked for from
// inside a pass over the same views does not start again. One pass settles constraints that
// refer to frames a superview places by hand in its layoutSubviews.
#include "platform/foundation/Geometry.h"
#include "platform/foundation/NSArray.h"
#include "platform/foundation/NSString.h"
#include "platform/foundation/SystemLog.h"
#include "platform/runtime/ClassTable.h"
#include "platform/toolkit/CALayer.h"
#include "platform/toolkit/ConstraintMessages.h"
#include "platform/toolkit/ControllerMessages.h"
#include "platform/toolkit/LayerMessages.h"
#include "platform/toolkit/LayoutPass.h"
#include "platform/toolkit/NSLayoutConstraint.h"
#include "platform/toolkit/UIView.h"
#include "platform/toolkit/UIViewController.h"
#include "platform/toolkit/UIWindow.h"
#include "platform/toolkit/ViewMessages.h"
#include "tests/support/ConstraintBuilders.h"
#include "tests/support/LogLines.h"
#include "tests/support/UniqueNames.h"

#include <gtest/gtest.h>

#include <sstream>
#include <string>
#include <vector>

namespace {

using namespace constraint_builders;

std::vector<std::string> gCalls;

// What the recording view does inside layoutSubviews, besides noting the call.
enum class Reentry { None, ItselfAgain, ItsSuperview };
Reentry gReentry = Reentry::None;

Class recordingLayerClass()
{
    static Class cls = defineClass({
        .name = uniqueName("LayoutLayer").c_str(),
        .superclass = CALayerClass(),
        .methods = {
            { "layoutSublayers", +[](id self, SEL) {
                id owner = send<id()>(self, SEL_("delegate"));
                gCalls.push_back(owner ? "layer of v" + std::to_string(tagOf(owner))
                                       : "layer " + std::string(NSStringView(send<id()>(self, SEL_("name")))));
            } },
        },
    });
    return cls;
}

Class recordingViewClass()
{
    static Class cls = defineClass({
        .name = uniqueName("LayoutView").c_str(),
        .superclass = UIViewClass(),
        .methods = {
            { "layoutSubviews", +[](id self, SEL) {
                gCalls.push_back("v" + std::to_string(tagOf(self)));
                if (gReentry == Reentry::ItselfAgain)
                    layoutIfNeeded(self);
                if (gReentry == Reentry::ItsSuperview)
                    layoutIfNeeded(superviewOf(self));
            } },
        },
        .classMethods = {
            { "layerClass", +[](id, SEL) { return recordingLayerClass(); } },
        },
    });
    return cls;
}

Class recordingControllerClass()
{
    static Class cls = defineClass({
        .name = uniqueName("LayoutController").c_str(),
        .superclass = UIViewControllerClass(),
        .methods = {
            { "viewWillLayoutSubviews", +[](id, SEL) { gCalls.push_back("controller will"); } },
            { "viewDidLayoutSubviews", +[](id, SEL) { gCalls.push_back("controller did"); } },
        },
    });
    return cls;
}

class LayoutPass : public ::testing::Test {
protected:
    void SetUp() override
    {
        gCalls.clear();
        gReentry = Reentry::None;
    }
    void TearDown() override { gReentry = Reentry::None; }

    static id view(long tag)
    {
        id made = send<id()>(recordingViewClass(), SEL_("new"))->autorelease();
        setTag(made, tag);
        return made;
    }
    static void add(id parent, id child) { addSubview(parent, child); }

    // v1 holds v2 (which holds v3) and v4; v1's layer also holds a layer "extra" backing no view.
    static id tree()
    {
        id top = view(1);
        id middle = view(2);
        add(top, middle);
        add(middle, view(3));
        add(top, view(4));
        id extra = send<id()>(recordingLayerClass(), SEL_("layer"));
        send<void(id)>(extra, SEL_("setName:"), NSStr("extra"));
        addSublayer(layerOf(top), extra);
        return top;
    }

    AutoreleasePool m_pool;
};

TEST_F(LayoutPass, ViewsThenLayersParentsFirst)
{
    id window = send<id()>(UIWindowClass(), SEL_("new"))->autorelease();
    add(window, tree());
    device::runLayoutPass(window);
    EXPECT_EQ(gCalls,
        (std::vector<std::string> {
            "v1", "v2", "v3", "v4", "layer of v1", "layer of v2", "layer of v3", "layer of v4", "layer extra" }));

    gCalls.clear();
    device::runLayoutPass(window);
    EXPECT_EQ(gCalls.size(), 9u) << "every pass reaches every view and layer again";
}

TEST_F(LayoutPass, LayoutIfNeededCoversOnlyThatViewsTree)
{
    id top = tree();
    layoutIfNeeded(viewWithTag(top, 2L));
    EXPECT_EQ(gCalls, (std::vector<std::string> { "v2", "v3", "layer of v2", "layer of v3" }));
}

TEST_F(LayoutPass, AskingAgainFromInsideAPassDoesNotStartOver)
{
    for (Reentry reentry : { Reentry::ItselfAgain, Reentry::ItsSuperview }) {
        gCalls.clear();
        id top = tree();
        gReentry = reentry;
        device::runLayoutPass(top);
        gReentry = Reentry::None;
        EXPECT_EQ(gCalls.size(), 9u) << static_cast<int>(reentry);
    }
}

TEST_F(LayoutPass, AControllerHearsItsViewsLayout)
{
    Ref<Object> controller = adopt(send<id()>(recordingControllerClass(), SEL_("new")));
    id top = tree();
    setView(controller, top);
    layoutIfNeeded(top);
    ASSERT_GE(gCalls.size(), 3u);
    EXPECT_EQ(std::vector<std::string>(gCalls.begin(), gCalls.begin() + 3),
        (std::vector<std::string> { "controller will", "v1", "controller did" }));
}

// --- Frames placed by hand -------------------------------------------------------------------

constexpr long kPlacedTag = 1;
constexpr long kPinnedTag = 2;

CGRect gPinnedSeenByHost;
CGSize gFollowerSizeSeen;

// Geometry as text, so a failure shows the numbers.
std::string text(CGRect r)
{
    std::ostringstream out;
    out << "(" << r.origin.x << ", " << r.origin.y << ", " << r.size.width << ", " << r.size.height << ")";
    return out.str();
}
std::string text(CGSize s)
{
    std::ostringstream out;
    out << "(" << s.width << ", " << s.height << ")";
    return out.str();
}

// Lays out as the hosts do: its own layout (super) first, then it places its subview tagged
// kPlaced by hand, 10 points in from the sides and 20 from the top, 30 high. As it starts it
// notes where its subview tagged kPinned lies.
Class placingViewClass()
{
    static Class cls = defineClass({
        .name = uniqueName("PlacingView").c_str(),
        .superclass = UIViewClass(),
        .methods = {
            { "layoutSubviews", +[](id self, SEL cmd) {
                sendSuper<void()>(placingViewClass(), self, cmd);
                gPinnedSeenByHost = frameOf(viewWithTag(self, kPinnedTag));
                const CGRect bounds = boundsOf(self);
                setFrame(viewWithTag(self, kPlacedTag), CGRectMake(10, 20, bounds.size.width - 20, 30));
            } },
        },
    });
    return cls;
}

// Notes its size as it lays out.
Class followerViewClass()
{
    static Class cls = defineClass({
        .name = uniqueName("FollowerView").c_str(),
        .superclass = UIViewClass(),
        .methods = {
            { "layoutSubviews", +[](id self, SEL) { gFollowerSizeSeen = boundsOf(self).size; } },
        },
    });
    return cls;
}

// A placing host (300 x 400) holding the view it places by hand, a sibling pinned 4 points
// inside the host, and a follower constrained to the placed view, both using constraints.
class HandPlacedFrames : public ::testing::Test {
protected:
    void SetUp() override
    {
        device::clearSystemLogForTesting();
        gPinnedSeenByHost = CGRectZero;
        gFollowerSizeSeen = CGSizeZero;
        m_host = make(placingViewClass(), CGRectMake(0, 0, 300, 400), nullptr);
        m_placed = make(UIViewClass(), CGRectZero, m_host);
        setTag(m_placed, kPlacedTag);
        m_pinned = make(UIViewClass(), CGRectMake(1, 2, 3, 4), m_host);
        setTag(m_pinned, kPinnedTag);
        setTranslatesAutoresizingMaskIntoConstraints(m_pinned, false);
        activate({ equal(m_pinned, "topAnchor", m_host, "topAnchor", 4),
            equal(m_pinned, "bottomAnchor", m_host, "bottomAnchor", -4),
            equal(m_pinned, "leadingAnchor", m_host, "leadingAnchor", 4),
            equal(m_pinned, "trailingAnchor", m_host, "trailingAnchor", -4) });
        m_follower = make(followerViewClass(), CGRectMake(1, 2, 3, 4), m_host);
        setTranslatesAutoresizingMaskIntoConstraints(m_follower, false);
    }

    static id make(Class cls, CGRect frame, id parent)
    {
        id made = send<id(CGRect)>(send<id()>(cls, SEL_("alloc")), SEL_("initWithFrame:"), frame)->autorelease();
        addSubview(parent, made);
        return made;
    }
    AutoreleasePool m_pool;
    id m_host { nullptr };
    id m_placed { nullptr };
    id m_pinned { nullptr };
    id m_follower { nullptr };
};

// Some facts come from constraints whose first item is the placed view (it translates its
// mask), turned round: those are found from the follower too.
TEST_F(HandPlacedFrames, ASiblingOfAViewPlacedByHandSettlesInOnePass)
{
    activate({ equal(m_follower, "topAnchor", m_placed, "bottomAnchor", 8),
        equal(m_placed, "leadingAnchor", m_follower, "leadingAnchor", -5),
        equal(m_follower, "trailingAnchor", m_placed, "trailingAnchor"),
        equal(m_placed, "heightAnchor", m_follower, "heightAnchor") });
    device::runLayoutPass(m_host);
    EXPECT_EQ(text(frameOf(m_follower)), "(15, 58, 275, 30)");
    EXPECT_EQ(text(gFollowerSizeSeen), "(275, 30)") << "the follower lays out after it has its new size";
    EXPECT_EQ(text(gPinnedSeenByHost), "(4, 4, 292, 392)") << "the host's layout starts with its subviews solved";

    device::runLayoutPass(m_host);
    EXPECT_EQ(text(frameOf(m_follower)), "(15, 58, 275, 30)");
    EXPECT_TRUE(device::systemLogLines().empty());
}

// A constraint on the follower's own height against one of the placed view's, turned round,
// in either order: the earlier wins, and the loser is logged once over two passes.
TEST_F(HandPlacedFrames, AConflictResolvesToTheEarlierConstraint)
{
    activate({ equal(m_follower, "topAnchor", m_placed, "bottomAnchor", 8),
        equal(m_follower, "leadingAnchor", m_placed, "leadingAnchor"), equal(m_follower, "widthAnchor", 50) });
    struct Case {
        const char* what;
        bool handPlacedFirst;
        double height;
        const char* loser;
    };
    for (const Case& c : { Case { "the placed view's height first", true, 30, "height == 44" },
             Case { "the constant first", false, 44, ".height == FollowerView" } }) {
        SCOPED_TRACE(c.what);
        device::clearSystemLogForTesting();
        id constant = equal(m_follower, "heightAnchor", 44);
        id followPlaced = equal(m_placed, "heightAnchor", m_follower, "heightAnchor");
        activate(c.handPlacedFirst ? std::initializer_list<id> { followPlaced, constant }
                                   : std::initializer_list<id> { constant, followPlaced });
        device::runLayoutPass(m_host);
        EXPECT_EQ(text(frameOf(m_follower)), text(CGRectMake(10, 58, 50, c.height)));
        device::runLayoutPass(m_host);
        EXPECT_EQ(text(frameOf(m_follower)), text(CGRectMake(10, 58, 50, c.height)));
        EXPECT_EQ(logLinesWith("conflicts").size(), 1u);
        EXPECT_EQ(logLinesWith(c.loser).size(), 1u);
        deactivateConstraints(NSArrayOf({ constant, followPlaced }));
    }
}

} // namespace
