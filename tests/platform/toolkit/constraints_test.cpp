// Layout anchors and constraints, and how a layout pass turns the active constraints into
// frames: edges pinned with constants, sizes with centres, insets, siblings and views under
// other superviews, under-constrained axes, conflicts, activation and lifetimes.
#include "platform/foundation/Geometry.h"
#include "platform/foundation/NSArray.h"
#include "platform/foundation/SystemLog.h"
#include "platform/toolkit/ConstraintMessages.h"
#include "platform/toolkit/LayoutConstraints.h"
#include "platform/toolkit/NSLayoutAnchor.h"
#include "platform/toolkit/NSLayoutConstraint.h"
#include "platform/toolkit/UIView.h"
#include "platform/toolkit/ViewMessages.h"
#include "tests/support/ConstraintBuilders.h"
#include "tests/support/LogLines.h"
#include "tests/support/ViewProbes.h"

#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <vector>

namespace {

using namespace constraint_builders;

// Each test builds a small tree under a 400 by 800 root, activates constraints and runs a layout
// pass from that root. Frames are then compared in the coordinates of each view's own superview,
// with exact numbers.
class Constraints : public ::testing::Test {
protected:
    void SetUp() override
    {
        // Several tests count log lines or expect none, so lines left by an earlier test have to
        // go first.
        device::clearSystemLogForTesting();
        m_root = view(CGRectMake(0, 0, 400, 800));
    }

    // A new view, autoreleased; under `parent` (if any) as its topmost subview.
    static id view(CGRect frame, id parent = nullptr, bool translates = true)
    {
        id made = send<id(CGRect)>(send<id()>(UIViewClass(), SEL_("alloc")), SEL_("initWithFrame:"), frame);
        // With translates false the layout pass may set the view's frame; with true the frame
        // given here stands and serves as a fixed reference for others.
        setTranslatesAutoresizingMaskIntoConstraints(made, translates);
        addSubview(parent, made);
        return made->autorelease();
    }
    // A view under `parent` that uses constraints, starting at `frame`.
    static id constrained(id parent, CGRect frame = CGRectMake(1, 2, 3, 4)) { return view(frame, parent, false); }

    // Constants are added to the second view's edge, so the bottom and right insets are negated to
    // move those edges inwards. The order top, bottom, leading, trailing also counts, because an
    // earlier constraint wins a conflict.
    static void pinEdges(id first, id second, UIEdgeInsets insets = {})
    {
        activate({ equal(first, "topAnchor", second, "topAnchor", insets.top),
            equal(first, "bottomAnchor", second, "bottomAnchor", -insets.bottom),
            equal(first, "leadingAnchor", second, "leadingAnchor", insets.left),
            equal(first, "trailingAnchor", second, "trailingAnchor", -insets.right) });
    }

    void layOut() { layoutIfNeeded(m_root); }

    AutoreleasePool m_pool;
    id m_root { nullptr };
};

TEST_F(Constraints, EdgesPinnedToTheSuperviewWithConstants)
{
    id host = view(CGRectMake(10, 20, 300, 400), m_root);
    id child = constrained(host);
    // The insets are top 8, left 12, bottom 6, right 4. In a 300 by 400 host that leaves a width
    // of 300 - 12 - 4 = 284 and a height of 400 - 8 - 6 = 386.
    pinEdges(child, host, UIEdgeInsetsMake(8, 12, 6, 4));
    layOut();
    EXPECT_EQ(frameOf(child), CGRectMake(12, 8, 284, 386));
    // The layer follows, because the frame is set through the view's own setter.
    EXPECT_EQ(frameOf(layerOf(child)), CGRectMake(12, 8, 284, 386));

    // A superview scrolled by its bounds origin shifts where its children's frames lie.
    setBounds(host, CGRectMake(30, 50, 300, 400));
    // The host's leading edge now lies at 30 and its top at 50 in its own coordinates, so the
    // child moves to 30 + 12 = 42 and 50 + 8 = 58 while its size stays the same.
    layOut();
    EXPECT_EQ(frameOf(child), CGRectMake(42, 58, 284, 386));
}

TEST_F(Constraints, SizesWithCentresAndOtherPairsOfFacts)
{
    id host = view(CGRectMake(0, 100, 300, 200), m_root);
    struct Case {
        const char* what;
        std::vector<id> (*make)(id child, id host);
        CGRect expected;
    };
    const std::vector<Case> cases {
        { "centre and constant size",
            [](id c, id h) -> std::vector<id> {
                // The host is 300 by 200. Centre x 150 with width 100 gives x 100; centre y 100 +
                // 10 = 110 with height 50 gives y 85.
                return { equal(c, "widthAnchor", 100), equal(c, "heightAnchor", 50),
                    equal(c, "centerXAnchor", h, "centerXAnchor"), equal(c, "centerYAnchor", h, "centerYAnchor", 10) };
            },
            CGRectMake(100, 85, 100, 50) },
        { "size of another view, from either axis",
            [](id c, id h) -> std::vector<id> {
                // Dimensions may cross axes: the width is the host's height less 20, 200 - 20 =
                // 180, and the height is the host's width, 300.
                return { equal(c, "widthAnchor", h, "heightAnchor", -20), equal(c, "heightAnchor", h, "widthAnchor", 0),
                    equal(c, "leadingAnchor", h, "leadingAnchor"), equal(c, "topAnchor", h, "topAnchor") };
            },
            CGRectMake(0, 0, 180, 300) },
        { "leading with centre, bottom with centre",
            [](id c, id h) -> std::vector<id> {
                // No size is given here, so it follows from an edge and a centre. Leading 50 and
                // centre 150 are 100 apart, making the width 200; bottom 200 and centre 180 are 20
                // apart, making the height 40 and the top 160.
                return { equal(c, "leadingAnchor", h, "leadingAnchor", 50),
                    equal(c, "centerXAnchor", h, "centerXAnchor"), equal(c, "bottomAnchor", h, "bottomAnchor"),
                    equal(c, "centerYAnchor", h, "topAnchor", 180) };
            },
            CGRectMake(50, 160, 200, 40) },
        { "a size from two anchors of the view itself",
            [](id c, id h) -> std::vector<id> {
                // Both items of the trailing constraint are the child itself, so it fixes a width
                // of 40 rather than a position; the leading constraint then places the view at 5.
                return { equal(c, "leadingAnchor", h, "leadingAnchor", 5),
                    equal(c, "trailingAnchor", c, "leadingAnchor", 40), equal(c, "topAnchor", h, "topAnchor"),
                    equal(c, "heightAnchor", 10) };
            },
            CGRectMake(5, 0, 40, 10) },
    };
    for (const Case& c : cases) {
        // Children of earlier rows stay in the host with their constraints active. They do not
        // disturb later rows, since each child is tied only to the host and to itself.
        id child = constrained(host);
        for (id constraint : c.make(child, host))
            setActive(constraint, true);
        layOut();
        EXPECT_EQ(frameOf(child), c.expected) << c.what;
    }
    EXPECT_TRUE(device::systemLogLines().empty());
}

// A material view pinned inside its host by the host's insets, and a rim whose edges come from
// its superview and from a sibling, as the dock's constraints are made.
TEST_F(Constraints, InsetsFromTheHostAndEdgesOfASibling)
{
    id dock = view(CGRectMake(0, 700, 390, 100), m_root);
    id background = view(CGRectMake(12, 10, 370, 80), dock);
    id material = constrained(dock);
    pinEdges(material, dock, UIEdgeInsetsMake(10, 12, 10, 8));
    id rim = constrained(dock);
    // The rim mixes two references: its top comes from the dock at 0 and its bottom from the
    // background at 10 + 80 = 90, so it is 90 high. Across, it runs from 12 to 390 - 8 = 382,
    // which is 370 wide.
    activate({ equal(rim, "topAnchor", dock, "topAnchor"), equal(rim, "bottomAnchor", background, "bottomAnchor"),
        equal(rim, "leadingAnchor", dock, "leadingAnchor", 12),
        equal(rim, "trailingAnchor", dock, "trailingAnchor", -8) });
    layOut();
    EXPECT_EQ(frameOf(material), CGRectMake(12, 10, 370, 80));
    EXPECT_EQ(frameOf(rim), CGRectMake(12, 0, 370, 90));
    EXPECT_EQ(frameOf(background), CGRectMake(12, 10, 370, 80)) << "a view that translates its mask is never moved";
}

TEST_F(Constraints, ChainsOfSiblingsAndViewsUnderOtherSuperviews)
{
    // Each view depends on one made after it, so the frames settle only over several rounds.
    id left = view(CGRectMake(0, 0, 400, 100), m_root);
    id right = view(CGRectMake(0, 300, 400, 100), m_root);
    id third = constrained(left);
    id second = constrained(left);
    id first = constrained(left);
    // Worked from the far end of the chain: first spans 10 to 50, second starts at 50 + 8 = 58 and
    // ends at 88, third starts at 96. The sizes pass along too, so third has to wait for second's
    // 30 by 20.
    activate(
        { equal(third, "leadingAnchor", second, "trailingAnchor", 8), equal(third, "topAnchor", second, "topAnchor"),
            equal(third, "widthAnchor", second, "widthAnchor"), equal(third, "heightAnchor", second, "heightAnchor") });
    activate(
        { equal(second, "leadingAnchor", first, "trailingAnchor", 8), equal(second, "topAnchor", first, "topAnchor"),
            equal(second, "widthAnchor", 30), equal(second, "heightAnchor", 20) });
    activate(
        { equal(first, "leadingAnchor", left, "leadingAnchor", 10), equal(first, "topAnchor", left, "topAnchor", 5),
            equal(first, "widthAnchor", 40), equal(first, "heightAnchor", 20) });
    // A view under the other superview lines up with `second`: anchors meet in the root's space.
    id cousin = constrained(right);
    // second's bottom is at 25 in the root, so the cousin's top belongs at 35. Its own superview
    // starts at y 300, hence 35 - 300 = -265. Both superviews start at x 0, which leaves 58
    // unchanged.
    activate({ equal(cousin, "leadingAnchor", second, "leadingAnchor"),
        equal(cousin, "topAnchor", second, "bottomAnchor", 10), equal(cousin, "widthAnchor", 30),
        equal(cousin, "heightAnchor", 30) });
    layOut();
    EXPECT_EQ(frameOf(first), CGRectMake(10, 5, 40, 20));
    EXPECT_EQ(frameOf(second), CGRectMake(58, 5, 30, 20));
    EXPECT_EQ(frameOf(third), CGRectMake(96, 5, 30, 20));
    EXPECT_EQ(frameOf(cousin), CGRectMake(58, -265, 30, 30));
    EXPECT_TRUE(device::systemLogLines().empty());
}

TEST_F(Constraints, AnUnderConstrainedAxisKeepsItsFrame)
{
    id host = view(CGRectMake(0, 0, 200, 200), m_root);
    struct Case {
        const char* what;
        std::vector<id> (*make)(id child, id host);
        CGRect expected; // every child starts at (1, 2, 3, 4)
    };
    const std::vector<Case> cases {
        { "no constraints", [](id, id) -> std::vector<id> { return {}; }, CGRectMake(1, 2, 3, 4) },
        { "one fact per axis",
            [](id c, id h) -> std::vector<id> {
                // An axis needs two independent facts to be solved. Here the horizontal one has
                // only a leading edge and the vertical one only a height, so neither 50 nor 9 is
                // applied.
                return { equal(c, "leadingAnchor", h, "leadingAnchor", 50), equal(c, "heightAnchor", 9) };
            },
            CGRectMake(1, 2, 3, 4) },
        { "two facts of the same edge",
            [](id c, id h) -> std::vector<id> {
                // Two constraints on the same edge still count as one fact, so y stays 2 instead
                // of moving to 7.
                return { equal(c, "topAnchor", h, "topAnchor", 7), equal(c, "topAnchor", h, "topAnchor", 7) };
            },
            CGRectMake(1, 2, 3, 4) },
        { "one axis fixed, the other not",
            [](id c, id h) -> std::vector<id> {
                // The axes are settled independently: leading and width fix x 50 and width 60,
                // while y 2 and height 4 remain as they were.
                return { equal(c, "leadingAnchor", h, "leadingAnchor", 50), equal(c, "widthAnchor", 60) };
            },
            CGRectMake(50, 2, 60, 4) },
    };
    for (const Case& c : cases) {
        id child = constrained(host);
        for (id constraint : c.make(child, host))
            setActive(constraint, true);
        layOut();
        EXPECT_EQ(frameOf(child), c.expected) << c.what;
    }
}

TEST_F(Constraints, ConflictsAreResolvedForTheEarlierConstraintAndLoggedOnce)
{
    id host = view(CGRectMake(0, 0, 300, 300), m_root);
    id child = constrained(host);
    pinEdges(child, host);
    // The edges activated before already give a width of 300 and a vertical centre of 150, so both
    // 120 and 100 contradict them and lose.
    id wider = equal(child, "widthAnchor", 120);
    id offCentre = equal(child, "centerYAnchor", host, "topAnchor", 100);
    activate({ wider, offCentre });
    // Repeated passes check that the result is stable and that a conflict already reported is not
    // logged again.
    for (int pass = 0; pass < 3; ++pass) {
        layOut();
        EXPECT_EQ(frameOf(child), CGRectMake(0, 0, 300, 300));
    }
    EXPECT_EQ(logLinesWith("conflicts").size(), 2u) << "one line for each losing constraint, however many passes";
    EXPECT_EQ(logLinesWith("width == 120").size(), 1u);

    // The other way round the constant size comes first and wins.
    id other = constrained(host);
    // With width 120 active first and leading 0 compatible with it, the trailing edge at 300 is
    // the one that must give way. The view therefore keeps x 0.
    setActive(equal(other, "widthAnchor", 120), true);
    pinEdges(other, host);
    layOut();
    EXPECT_EQ(frameOf(other).size.width, 120);
    EXPECT_EQ(frameOf(other).origin.x, 0);
}

TEST_F(Constraints, ActivationKeepsEarlierConstraintsAndCountsThemPerFirstItem)
{
    id host = view(CGRectMake(0, 0, 100, 100), m_root);
    id child = constrained(host);
    // Has the same equation as the top edge that pinEdges makes below with inset 1, so it can
    // count as a further constraint without causing a conflict.
    id top = equal(child, "topAnchor", host, "topAnchor", 1);
    EXPECT_FALSE(send<bool()>(top, SEL_("isActive")));
    EXPECT_EQ(device::activeConstraintCount(child), 0);

    // Each window move of a host re-pins its view with new, equal constraints.
    pinEdges(child, host, UIEdgeInsetsMake(1, 2, 3, 4));
    pinEdges(child, host, UIEdgeInsetsMake(1, 2, 3, 4));
    // Two calls to pinEdges give 4 + 4 = 8 constraints and top makes 9. Activating it twice shows
    // that the same object counts once, whereas equal but separate constraints each count.
    activate({ top });
    activate({ top });
    EXPECT_TRUE(send<bool()>(top, SEL_("isActive")));
    EXPECT_EQ(device::activeConstraintCount(child), 9) << "activating an active constraint again adds nothing";
    // The host is the second item of these constraints, and the count goes by first item.
    EXPECT_EQ(device::activeConstraintCount(host), 0);
    layOut();
    EXPECT_EQ(frameOf(child), CGRectMake(2, 1, 94, 96));
    EXPECT_TRUE(logLinesWith("conflicts").empty()) << "equal duplicates are no conflict";

    deactivateConstraints(NSArrayOf({ top }));
    EXPECT_FALSE(send<bool()>(top, SEL_("isActive")));
    EXPECT_EQ(device::activeConstraintCount(child), 8);

    // An array holding anything but constraints changes nothing, and says why.
    activate({ top, host });
    EXPECT_FALSE(send<bool()>(top, SEL_("isActive")));
    EXPECT_EQ(logLinesWith("not a constraint").size(), 1u);
}

TEST_F(Constraints, AnchorsAndWhatAConstraintRecords)
{
    id host = view(CGRectMake(0, 0, 100, 100), m_root);
    // Compared by pointer: a view answers a repeated request with the same anchor object, and
    // another view has its own.
    EXPECT_EQ(anchor(host, "topAnchor"), anchor(host, "topAnchor"));
    EXPECT_NE(anchor(host, "topAnchor"), anchor(m_root, "topAnchor"));
    EXPECT_TRUE(object_isKindOfClass(anchor(host, "leadingAnchor"), NSLayoutXAxisAnchorClass()));
    EXPECT_TRUE(object_isKindOfClass(anchor(host, "centerYAnchor"), NSLayoutYAxisAnchorClass()));
    EXPECT_TRUE(object_isKindOfClass(anchor(host, "heightAnchor"), NSLayoutDimensionClass()));

    id made = equal(host, "trailingAnchor", m_root, "leadingAnchor", -8);
    EXPECT_EQ(send<id()>(made, SEL_("firstItem")), host);
    EXPECT_EQ(secondItemOf(made), m_root);
    EXPECT_EQ(firstAttributeOf(made), NSLayoutAttributeTrailing);
    EXPECT_EQ(secondAttributeOf(made), NSLayoutAttributeLeading);
    EXPECT_EQ(constantOf(made), -8);
    id size = equal(host, "widthAnchor", 44);
    EXPECT_EQ(secondItemOf(size), nullptr);
    EXPECT_EQ(secondAttributeOf(size), NSLayoutAttributeNotAnAttribute);

    // Anchors that measure different things cannot be related.
    EXPECT_EQ(equal(host, "leadingAnchor", m_root, "topAnchor"), nullptr);
    EXPECT_EQ(equal(host, "widthAnchor", m_root, "leadingAnchor"), nullptr);
    EXPECT_EQ(constraintEqualToAnchor(anchor(host, "topAnchor"), nullptr), nullptr);
    EXPECT_EQ(logLinesWith("no constraint made").size(), 3u);
}

TEST_F(Constraints, ConstraintsAndAnchorsNeverKeepAViewAlive)
{
    id host = view(CGRectMake(0, 0, 100, 100), m_root);
    id child = constrained(host);
    Weak<Object> watch;
    {
        // The sibling is held by this pool and by its superview. Removing it from the host and
        // then draining the pool ends both, so a reference kept by a constraint would show up as a
        // non-null watch.
        AutoreleasePool pool;
        id sibling = view(CGRectMake(0, 0, 10, 10), host);
        watch = Weak<Object>(sibling);
        // Two of the three constraints refer to the sibling and the third to the host, so a count
        // of 1 is left once the sibling is gone.
        activate({ equal(child, "leadingAnchor", sibling, "trailingAnchor"),
            equal(child, "widthAnchor", sibling, "widthAnchor"), equal(child, "topAnchor", host, "topAnchor") });
        removeFromSuperview(sibling);
    }
    EXPECT_EQ(watch.get(), nullptr);
    EXPECT_EQ(device::activeConstraintCount(child), 1) << "constraints to a view that is gone no longer count";
    layOut();
    EXPECT_EQ(frameOf(child), CGRectMake(1, 2, 3, 4)) << "one fact left per axis at most";

    Ref<Object> anchorKept;
    Ref<Object> constraintKept;
    {
        AutoreleasePool pool;
        // Made without a parent, so this pool is the view's only owner while the anchor and the
        // constraint are kept outside it.
        id gone = view(CGRectMake(0, 0, 10, 10));
        watch = Weak<Object>(gone);
        anchorKept = anchor(gone, "heightAnchor");
        constraintKept = equal(gone, "heightAnchor", 5);
        // Active on purpose: even an active constraint must not keep its first item alive. Once
        // the view is gone the constraint reads as inactive with a null first item.
        setActive(constraintKept.get(), true);
    }
    EXPECT_EQ(watch.get(), nullptr);
    EXPECT_FALSE(send<bool()>(constraintKept.get(), SEL_("isActive")));
    EXPECT_EQ(send<id()>(constraintKept.get(), SEL_("firstItem")), nullptr);
    EXPECT_EQ(constraintEqualToConstant(anchorKept.get(), 1), nullptr);
}

TEST_F(Constraints, TranslatingViewsStayPutYetConstrainTheirPartners)
{
    id host = view(CGRectMake(0, 0, 200, 200), m_root);
    id child = constrained(host);
    // First items that translate their mask are not moved; their side of the equation holds.
    activate({ equal(host, "widthAnchor", 10), equal(host, "bottomAnchor", child, "bottomAnchor", 20),
        equal(host, "trailingAnchor", child, "trailingAnchor", 30) });
    activate({ equal(child, "heightAnchor", 40), equal(child, "widthAnchor", 50) });
    layOut();
    EXPECT_EQ(frameOf(host), CGRectMake(0, 0, 200, 200));
    EXPECT_EQ(frameOf(child), CGRectMake(120, 140, 50, 40));
}

// A pass that follows a settled one may skip solving, but only while nothing a solve reads has
// changed: each change below, made between two passes, moves the child where it must go. The
// child's top follows the bottom of a sibling that translates its mask; a later top (2 below the
// host's) loses that conflict; its horizontal axis has one fact only, so it keeps x and width.
TEST_F(Constraints, APassAfterASettledOneFollowsEveryChangeASolveReads)
{
    // Holds plain ids without owning them; the views and constraints live through the pool opened
    // for each case and the tree they are in.
    struct Scene {
        id host;
        id sibling;
        id child;
        id top;
    };
    struct Case {
        const char* change;
        void (*apply)(const Scene&);
        CGRect expected;
    };
    // The child's y is the sibling's bottom plus the constant. A sibling 30 high centred at y 20
    // ends at 35, and a constant of 8 gives 30 + 8 = 38. With the first top inactive, the losing
    // one takes over at 2. A width of 50 adds the missing horizontal fact, so leading 5 takes
    // effect at last.
    const Case cases[] = {
        { "nothing", [](const Scene&) {}, CGRectMake(1, 30, 3, 40) },
        { "the sibling's frame", [](const Scene& s) { setFrame(s.sibling, CGRectMake(0, 0, 10, 60)); },
            CGRectMake(1, 60, 3, 40) },
        { "the sibling's centre",
            [](const Scene& s) { send<void(CGPoint)>(s.sibling, SEL_("setCenter:"), CGPointMake(5, 20)); },
            CGRectMake(1, 35, 3, 40) },
        { "a constant", [](const Scene& s) { send<void(double)>(s.top, SEL_("setConstant:"), 8); },
            CGRectMake(1, 38, 3, 40) },
        { "a deactivation", [](const Scene& s) { setActive(s.top, false); }, CGRectMake(1, 2, 3, 40) },
        { "an activation", [](const Scene& s) { activate({ equal(s.child, "widthAnchor", 50) }); },
            CGRectMake(5, 30, 50, 40) },
        { "a repeat of the top",
            [](const Scene& s) { activate({ equal(s.child, "topAnchor", s.sibling, "bottomAnchor") }); },
            CGRectMake(1, 30, 3, 40) },
        { "a repeat of the top, then the first top deactivated",
            [](const Scene& s) {
                // The repeat states the same equation but is activated after the host's top. Once
                // the first top is gone the host's top is the earliest left, so y becomes 2, not
                // 30. Merging the repeat into the first would lose that order.
                activate({ equal(s.child, "topAnchor", s.sibling, "bottomAnchor") });
                setActive(s.top, false);
            },
            CGRectMake(1, 2, 3, 40) },
        { "a repeat of the leading edge beside a new width",
            [](const Scene& s) {
                // The repeated leading edge adds no new fact; the width does, and the two together
                // give x 5 and width 50.
                activate(
                    { equal(s.child, "leadingAnchor", s.host, "leadingAnchor", 5), equal(s.child, "widthAnchor", 50) });
            },
            CGRectMake(5, 30, 50, 40) },
        { "the sibling moved under another superview",
            [](const Scene& s) {
                // The sibling keeps its own frame, but its bottom of 30 now lies inside a holder
                // at y 100, which is 130 in the host.
                id holder = view(CGRectMake(0, 100, 300, 100), s.host);
                addSubview(holder, s.sibling);
            },
            CGRectMake(1, 130, 3, 40) },
        { "the child starting to translate its mask",
            [](const Scene& s) {
                // From here on the frame set by hand must survive the pass, although the child's
                // constraints are still active.
                setTranslatesAutoresizingMaskIntoConstraints(s.child, true);
                setFrame(s.child, CGRectMake(7, 8, 9, 10));
            },
            CGRectMake(7, 8, 9, 10) },
    };
    for (const Case& c : cases) {
        AutoreleasePool pool;
        Scene s;
        s.host = view(CGRectMake(10, 20, 300, 300), m_root);
        s.sibling = view(CGRectMake(0, 0, 10, 30), s.host);
        s.child = constrained(s.host);
        s.top = equal(s.child, "topAnchor", s.sibling, "bottomAnchor");
        activate(
            { s.top, equal(s.child, "heightAnchor", 40), equal(s.child, "leadingAnchor", s.host, "leadingAnchor", 5),
                equal(s.child, "topAnchor", s.host, "topAnchor", 2) });
        layOut();
        // The second pass runs with nothing changed, so the change applied below meets a layout
        // that has already settled. The assertion after it confirms the common starting frame.
        layOut();
        ASSERT_EQ(frameOf(s.child), CGRectMake(1, 30, 3, 40)) << c.change;
        c.apply(s);
        layOut();
        EXPECT_EQ(frameOf(s.child), c.expected) << c.change;
        // Takes this scene out of the root so that later cases do not lay it out again.
        removeFromSuperview(s.host);
    }
}

TEST_F(Constraints, LoopsAndSeparateTreesEndThePassWithOneLineEach)
{
    id a = constrained(m_root, CGRectMake(0, 0, 10, 10));
    id b = constrained(m_root, CGRectMake(0, 0, 10, 10));
    // a = b + 10 and b = a + 10 together would need 0 = 20, so no round can satisfy both. The
    // widths give each view its second fact; without them the axes would be left alone and no loop
    // would arise.
    activate({ equal(a, "leadingAnchor", b, "leadingAnchor", 10), equal(b, "leadingAnchor", a, "leadingAnchor", 10),
        equal(a, "widthAnchor", 10), equal(b, "widthAnchor", 10) });
    id elsewhere = view(CGRectMake(0, 0, 50, 50));
    id c = constrained(m_root);
    // elsewhere has no superview and shares no ancestor with c, so the leading edge cannot be
    // used. Width alone is one fact, and c keeps even its old width of 3.
    activate({ equal(c, "leadingAnchor", elsewhere, "leadingAnchor"), equal(c, "widthAnchor", 5) });
    layOut();
    layOut();
    EXPECT_EQ(logLinesWith("did not settle").size(), 1u);
    EXPECT_EQ(logLinesWith("without a common ancestor").size(), 1u);
    EXPECT_EQ(frameOf(c), CGRectMake(1, 2, 3, 4));
}

} // namespace
