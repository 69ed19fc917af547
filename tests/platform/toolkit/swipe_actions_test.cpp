// Swipe actions on the rows of a table over a data source and delegate made here: a drag
// reveals the delegate's actions as buttons inside the row, coloured through their own
// setBackgroundColor: (seen by a replaced setter, as a tweak would replace it); releases that
// close, open or perform a full swipe; a tap on a button running its handler, whose completion
// closes the row once; a touch elsewhere and a reload closing it; and delegates that offer
// nothing.
#include "platform/foundation/Block.h"
#include "platform/foundation/CollectionMessages.h"
#include "platform/foundation/Geometry.h"
#include "platform/foundation/NSArray.h"
#include "platform/foundation/NSIndexPath.h"
#include "platform/foundation/NSString.h"
#include "platform/runtime/ClassTable.h"
#include "platform/toolkit/ControlMessages.h"
#include "platform/toolkit/ControllerMessages.h"
#include "platform/toolkit/TableMessages.h"
#include "platform/toolkit/TouchSimulation.h"
#include "platform/toolkit/UIColor.h"
#include "platform/toolkit/UIContextualAction.h"
#include "platform/toolkit/UISwipeActionButton.h"
#include "platform/toolkit/UISwipeActionsConfiguration.h"
#include "platform/toolkit/UITableView.h"
#include "platform/toolkit/UITableViewCell.h"
#include "platform/toolkit/ViewMessages.h"
#include "tests/support/CaseName.h"
#include "tests/support/SwipeRow.h"
#include "tests/support/UniqueNames.h"

#include <gtest/gtest.h>

#include <functional>
#include <ostream>
#include <string>
#include <utility>
#include <vector>

namespace {

// What the delegate offers, what it was asked and what happened.
struct SwipeModel {
    // Called afresh for each request from the table, so a test can build new actions every time;
    // an empty function stands for no configuration.
    std::function<id()> leading; // the configuration for either edge, or none
    std::function<id()> trailing;
    // Filled by ask() before the offer runs, so a request is noted even if it is answered with
    // nothing.
    std::vector<std::pair<std::string, long>> asked; // edge and row
    std::vector<long> selections;
};
// Global because the delegate's methods are lambdas without captures and have no other way to
// reach the test's data. SetUp replaces it as a whole.
SwipeModel gModel;

// One run of a handler, with what it was handed.
struct HandlerRun {
    // The action and the view are kept as plain ids, for comparison. The completion is held by a
    // Ref because tests call it long after the handler has returned.
    id action;
    id sourceView;
    Ref<Object> completion;
};
std::vector<HandlerRun> gRuns;

// Every colour a swipe button was given through its setter.
std::vector<std::pair<id, id>> gColours;
// The setter's implementation from before SetUp replaced it; recordColour forwards to it, and
// TearDown puts it back.
ImpOf<void(id)> gOriginalSetColour = nullptr;
void recordColour(id self, SEL _cmd, id colour)
{
    // Noting comes first, then the real setter runs, so the button is still painted and its colour
    // can be checked as well.
    gColours.emplace_back(self, colour);
    gOriginalSetColour(self, _cmd, colour);
}

// Tests compare the result by identity, so they rely on a named colour being the same object at
// each call.
id colour(const char* name) { return send<id()>(objc_getClass("UIColor"), sel(name)); }

// An action whose handler only records its run. It never calls the completion, so the row stays as
// the handler found it until the test calls the completion itself.
id makeAction(long style, const char* title)
{
    id handler = makeThreeObjectBlock([](id action, id sourceView, id completion) {
        gRuns.push_back({ action, sourceView, Ref<Object>(completion) });
    });
    return send<id(long, id, id)>(
        UIContextualActionClass(), sel("contextualActionWithStyle:title:handler:"), style, NSStr(title), handler);
}

// Order matters: the first action is the one a full swipe runs, and its button lies at the row's
// edge.
id configurationOf(std::initializer_list<id> actions)
{
    return send<id(id)>(UISwipeActionsConfigurationClass(), sel("configurationWithActions:"), NSArrayOf(actions));
}

id ask(const char* edge, id indexPath, const std::function<id()>& offer)
{
    // Edge and row are noted together, so a test can prove which side was asked for, and how
    // often.
    gModel.asked.emplace_back(edge, rowOf(indexPath));
    return offer ? offer() : nullptr;
}

// Three rows of plain cells; selections recorded; no swipe members.
Class bareDelegateClass()
{
    static Class cls = defineClass({
        .name = uniqueName("SwipeTableSource").c_str(),
        .superclass = objc_getClass("NSObject"),
        .methods = {
            { "tableView:numberOfRowsInSection:", +[](id, SEL, id, long) { return 3L; } },
            { "tableView:cellForRowAtIndexPath:", +[](id, SEL, id, id) {
                // A new cell is made for each request, without a reuse identifier, so no cell
                // comes back with state from another row.
                return send<id(long, id)>(send<id()>(UITableViewCellClass(), sel("alloc")),
                    sel("initWithStyle:reuseIdentifier:"), UITableViewCellStyleDefault, nullptr)
                    ->autorelease();
            } },
            { "tableView:didSelectRowAtIndexPath:",
                +[](id, SEL, id, id indexPath) { gModel.selections.push_back(rowOf(indexPath)); } },
        },
    });
    return cls;
}

// The same, offering the model's configurations.
Class swipeDelegateClass()
{
    // Inherits the rows, cells and selection from the bare class, so the two differ only in having
    // the swipe methods.
    static Class cls = defineClass({
        .name = uniqueName("SwipeTableDelegate").c_str(),
        .superclass = bareDelegateClass(),
        .methods = {
            { "tableView:leadingSwipeActionsConfigurationForRowAtIndexPath:",
                +[](id, SEL, id, id indexPath) { return ask("leading", indexPath, gModel.leading); } },
            { "tableView:trailingSwipeActionsConfigurationForRowAtIndexPath:",
                +[](id, SEL, id, id indexPath) { return ask("trailing", indexPath, gModel.trailing); } },
        },
    });
    return cls;
}

// Fixture that watches the swipe button's colour setter for the length of a test and builds tables
// over the classes above. A test sets gModel's offers, makes a table, swipes a row, then reads the
// row's buttons and the offset of its content.
class SwipeActions : public ::testing::Test {
protected:
    void SetUp() override
    {
        gModel = {};
        gRuns.clear();
        gColours.clear();
        // Asks for the method that the button class itself defines, so that the replacement
        // touches swipe buttons and not other views that share an inherited setter.
        setColour = class_getOwnMethod(UISwipeActionButtonClass(), sel("setBackgroundColor:"));
        gOriginalSetColour = method_setImplementation(setColour, recordColour);
    }
    void TearDown() override
    {
        // Must be undone after each test. Otherwise the next SetUp would save recordColour as the
        // original, and its forward would call itself without end.
        method_setImplementation(setColour, gOriginalSetColour);
        device::resetTouchForTesting();
        // Drops the completions held from this test instead of keeping them until the next SetUp.
        gRuns.clear();
    }

    // One object serves as both data source and delegate. The layout at the end brings the rows
    // in, so that cellAt() can find them.
    id makeTable(Class delegateClass = swipeDelegateClass())
    {
        delegate = send<id()>(delegateClass, sel("new"))->autorelease();
        id table = send<id(CGRect)>(
            send<id()>(UITableViewClass(), sel("alloc")), sel("initWithFrame:"), CGRectMake(0, 0, 320, 600))
                       ->autorelease();
        send<void(id)>(table, sel("setDataSource:"), delegate);
        send<void(id)>(table, sel("setDelegate:"), delegate);
        send<void()>(table, sel("layoutIfNeeded"));
        return table;
    }
    static id cellAt(id table, long row) { return cellForRowAtIndexPath(table, NSIndexPathMake(row, 0)); }
    // The swipe buttons inside the cell, back to front.
    static std::vector<id> buttonsIn(id cell)
    {
        // The list follows subview order, in which the first action's button comes first; tests
        // rely on buttons[0] belonging to the first action.
        std::vector<id> buttons;
        id subviews = send<id()>(cell, sel("subviews"));
        for (long long index = 0; index < countOf(subviews); ++index) {
            id view = objectAtIndex(subviews, index);
            if (object_isKindOfClass(view, UISwipeActionButtonClass()))
                buttons.push_back(view);
        }
        return buttons;
    }
    // Signed: negative when the content has moved left and trailing buttons show, positive for
    // leading ones.
    static double contentX(id cell) { return frameOf(contentViewOf(cell)).origin.x; }
    static bool tapCentre(id view)
    {
        // The tap point is given in the view's own coordinates, hence its bounds and not its
        // frame.
        const CGRect bounds = send<CGRect()>(view, sel("bounds"));
        return device::simulateTap(view, { bounds.size.width / 2, bounds.size.height / 2 });
    }

    id delegate = nullptr;
    Method setColour = nullptr;
};

TEST_F(SwipeActions, DragRevealsTrailingButtonsInTheRowColouredThroughTheirSetter)
{
    id blue = colour("systemBlueColor");
    // An empty image is enough, as only its identity is checked on the button.
    id image = send<id()>(send<id()>(objc_getClass("UIImage"), sel("new")), sel("autorelease"));
    gModel.trailing = [&] {
        id flag = makeAction(UIContextualActionStyleNormal, "Flag");
        send<void(id)>(flag, sel("setBackgroundColor:"), blue);
        setImage(flag, image);
        return configurationOf({ makeAction(UIContextualActionStyleDestructive, "Delete"), flag });
    };
    id table = makeTable();
    id cell = cellAt(table, 1);

    // Mid-drag the two buttons share the strip the content uncovers.
    ASSERT_TRUE(swipeRow(table, NSIndexPathMake(1, 0), -80, false));
    std::vector<id> buttons = buttonsIn(cell);
    ASSERT_EQ(buttons.size(), 2U);
    EXPECT_EQ(contentX(cell), -80);
    // 80 points are uncovered and shared by two buttons, 40 each. The first takes the outer part,
    // from 280 to 320, and the second lies inside it from 240.
    EXPECT_EQ(frameOf(buttons[0]), CGRectMake(280, 0, 40, kTableDefaultRowHeight));
    EXPECT_EQ(frameOf(buttons[1]), CGRectMake(240, 0, 40, kTableDefaultRowHeight));
    // The touch has become a drag, so the row must have given up any highlight from the finger
    // landing on it.
    EXPECT_FALSE(isHighlighted(cell));

    // Released past half the buttons' width, the row opens to their full width.
    ASSERT_TRUE(device::simulateTouch(table, { 100, 66 }, device::TouchPhase::Ended));
    // The buttons made during the drag are kept and widened, not made again.
    EXPECT_EQ(buttonsIn(cell), buttons);
    EXPECT_EQ(contentX(cell), -2 * kSwipeActionButtonWidth);
    EXPECT_EQ(frameOf(buttons[0]),
        CGRectMake(320 - kSwipeActionButtonWidth, 0, kSwipeActionButtonWidth, kTableDefaultRowHeight));
    EXPECT_EQ(frameOf(buttons[1]).origin.x, 320 - 2 * kSwipeActionButtonWidth);
    EXPECT_EQ(NSStringView(currentTitleOf(buttons[0])), "Delete");
    EXPECT_EQ(send<id()>(buttons[1], sel("currentImage")), image);

    // Each button got its action's colour through the setter, which paints the background
    // view and leaves the button itself clear.
    EXPECT_EQ(
        gColours, (std::vector<std::pair<id, id>> { { buttons[0], colour("systemRedColor") }, { buttons[1], blue } }));
    EXPECT_EQ(backgroundColorOf(backgroundViewOf(buttons[1])), blue);
    EXPECT_EQ(backgroundColorOf(buttons[1]), nullptr);

    // One question for the whole gesture, about the edge being revealed and not about the other.
    EXPECT_EQ(gModel.asked, (std::vector<std::pair<std::string, long>> { { "trailing", 1 } }));
    EXPECT_TRUE(gModel.selections.empty());
    EXPECT_FALSE(isSelected(cell));
    EXPECT_TRUE(gRuns.empty());
}

// A single drag with its release, and the state expected after it. `distance` and `restingX` share
// a sign; a resting place of 0 means that the row closed and has no buttons.
struct ReleaseCase {
    const char* name;
    double distance; // negative: towards the leading edge, revealing the trailing actions
    int actions;
    bool fullSwipe;  // performsFirstActionWithFullSwipe
    double restingX; // of the content after the release
    bool runsFirstAction;
};
// Lets GoogleTest name the case in its messages.
void PrintTo(const ReleaseCase& c, std::ostream* stream) { *stream << c.name; }

// The fixture is already a Test, so the parameter interface alone is added.
class SwipeReleases : public SwipeActions, public ::testing::WithParamInterface<ReleaseCase> { };

TEST_P(SwipeReleases, RestTheRowOrRunTheFirstAction)
{
    const ReleaseCase& c = GetParam();
    // Takes the first action of each configuration handed out, because the offer builds new
    // objects at every call; entry 0 belongs to the first request.
    std::vector<id> actions;
    auto offer = [&] {
        id configuration = configurationOf({ makeAction(UIContextualActionStyleNormal, "First"),
            makeAction(UIContextualActionStyleNormal, "Second") });
        // For one button the pair is cut down to "First" alone, so the action a full swipe would
        // run is the same in both forms.
        if (c.actions == 1)
            configuration = configurationOf({ objectAtIndex(send<id()>(configuration, sel("actions")), 0LL) });
        send<void(bool)>(configuration, sel("setPerformsFirstActionWithFullSwipe:"), c.fullSwipe);
        actions.push_back(firstObjectOf(send<id()>(configuration, sel("actions"))));
        return configuration;
    };
    // Both edges get the same offer, so the direction of the drag alone decides which side is
    // revealed.
    gModel.leading = offer;
    gModel.trailing = offer;
    id table = makeTable();
    id cell = cellAt(table, 0);

    // Without the last argument the helper also lifts the finger, so what follows is the state
    // after the release.
    ASSERT_TRUE(swipeRow(table, NSIndexPathMake(0, 0), c.distance));

    EXPECT_EQ(contentX(cell), c.restingX);
    const std::vector<id> buttons = buttonsIn(cell);
    ASSERT_EQ(buttons.size(), c.restingX == 0 ? 0U : static_cast<size_t>(c.actions));
    if (!buttons.empty()) {
        // The first action's button sits at the row's edge, and fills what the others leave.
        const CGRect first = frameOf(buttons[0]);
        // Leading buttons are measured by their left edge at 0, trailing ones by their right edge
        // at 320, the table's width.
        EXPECT_EQ(c.distance > 0 ? first.origin.x : first.origin.x + first.size.width, c.distance > 0 ? 0 : 320);
        // An opened row gives the first button one normal width. After a full swipe over two
        // actions the content rests at 320, so the first gets 320 less the one width the second
        // keeps.
        EXPECT_EQ(first.size.width, std::abs(c.restingX) - kSwipeActionButtonWidth * (c.actions - 1));
    }
    ASSERT_EQ(gRuns.size(), c.runsFirstAction ? 1U : 0U);
    if (c.runsFirstAction) {
        EXPECT_EQ(gRuns[0].action, actions.at(0));
        EXPECT_EQ(gRuns[0].sourceView, buttons.at(0));
        // After a full swipe the content stays right across the row until the completion is
        // called; that call brings it back and removes the buttons.
        callBlock(gRuns[0].completion.get(), true);
        EXPECT_EQ(contentX(cell), 0);
        EXPECT_TRUE(buttonsIn(cell).empty());
    }
    EXPECT_TRUE(gModel.selections.empty());
}

// With one button, 30 points close and 40 open. A drag of 250 over the 320 wide row counts as a
// full swipe, unless the configuration forbids it: then the same drag only opens the buttons.
INSTANTIATE_TEST_SUITE_P(Cases, SwipeReleases,
    ::testing::Values(ReleaseCase { "ShortDragCloses", -30, 1, true, 0, false },
        ReleaseCase { "HalfTheButtonsOpens", -40, 1, true, -kSwipeActionButtonWidth, false },
        ReleaseCase { "LeadingOpensOnTheLeft", 100, 2, true, 2 * kSwipeActionButtonWidth, false },
        ReleaseCase { "FullSwipeRunsTheFirstAction", -250, 2, true, -320, true },
        ReleaseCase { "LeadingFullSwipeRunsTheFirstAction", 250, 1, true, 320, true },
        ReleaseCase { "FullSwipeNotAllowedOnlyOpens", -250, 2, false, -2 * kSwipeActionButtonWidth, false }),
    CaseName());

TEST_F(SwipeActions, TapOnAButtonRunsItsHandlerAndTheCompletionClosesTheRowOnce)
{
    std::vector<id> offered;
    gModel.trailing = [&] {
        // Overwritten on each request, so `offered` always means the configuration handed out
        // last.
        offered = { makeAction(UIContextualActionStyleNormal, "A"), makeAction(UIContextualActionStyleNormal, "B") };
        return configurationOf({ offered[0], offered[1] });
    };
    id table = makeTable();
    id cell = cellAt(table, 1);
    ASSERT_TRUE(swipeRow(table, NSIndexPathMake(1, 0), -160));
    const std::vector<id> buttons = buttonsIn(cell);
    ASSERT_EQ(buttons.size(), 2U);

    ASSERT_TRUE(tapCentre(buttons[1]));
    ASSERT_EQ(gRuns.size(), 1U);
    // The inner button, buttons[1], must run "B"; a mix-up of button and action order would show
    // here.
    EXPECT_EQ(gRuns[0].action, offered[1]);
    EXPECT_EQ(gRuns[0].sourceView, buttons[1]);
    EXPECT_TRUE(isBlock(gRuns[0].completion.get()));
    EXPECT_EQ(buttonsIn(cell).size(), 2U); // open until the handler says it is done

    // The argument is false here and true further down: the row closes for either.
    callBlock(gRuns[0].completion.get(), false);
    EXPECT_TRUE(buttonsIn(cell).empty());
    EXPECT_EQ(contentX(cell), 0);
    EXPECT_EQ(UITableViewCellSwipeOffset(cell), 0);

    // A completion already called closes nothing opened after it; the new one closes its row.
    id other = cellAt(table, 2);
    ASSERT_TRUE(swipeRow(table, NSIndexPathMake(2, 0), -160));
    // The first row's completion is called a second time while row 2 is open, and row 2 must keep
    // its buttons.
    callBlock(gRuns[0].completion.get(), true);
    ASSERT_EQ(buttonsIn(other).size(), 2U);
    ASSERT_TRUE(tapCentre(buttonsIn(other)[0]));
    ASSERT_EQ(gRuns.size(), 2U);
    // The second swipe asked for a new configuration, so this is the new "A" and not the one
    // offered for row 1.
    EXPECT_EQ(gRuns[1].action, offered[0]);
    callBlock(gRuns[1].completion.get(), true);
    EXPECT_TRUE(buttonsIn(other).empty());
    EXPECT_TRUE(gModel.selections.empty());
}

// As a page's reset does: the handler reloads the table and completes at once, from a tap and
// from a full swipe.
TEST_F(SwipeActions, AHandlerThatReloadsAndCompletesAtOnceLeavesTheRowClosed)
{
    // Declared before the offer because the handler captures it by reference; it is assigned
    // further down, before any swipe can run the handler.
    id table = nullptr;
    int runs = 0;
    gModel.trailing = [&] {
        id handler = makeThreeObjectBlock([&](id, id, id completion) {
            ++runs;
            // The reload closes the row first, so the completion on the next line arrives for a
            // row that is already closed, while the tap or swipe that started it is still being
            // handled.
            reloadData(table);
            callBlock(completion, true);
        });
        return configurationOf({ send<id(long, id, id)>(UIContextualActionClass(),
            sel("contextualActionWithStyle:title:handler:"), UIContextualActionStyleNormal, nullptr, handler) });
    };
    table = makeTable();
    id cell = cellAt(table, 0);
    // 100 points only open the row: the button is there and the handler has not run yet.
    ASSERT_TRUE(swipeRow(table, NSIndexPathMake(0, 0), -100));
    ASSERT_EQ(buttonsIn(cell).size(), 1U);
    ASSERT_TRUE(tapCentre(buttonsIn(cell)[0]));
    EXPECT_EQ(runs, 1);
    EXPECT_TRUE(buttonsIn(cell).empty());
    send<void()>(table, sel("layoutIfNeeded"));

    // Asked for again after the reload and layout, because the row may now have another cell.
    cell = cellAt(table, 0);
    // 300 points are a full swipe, so the handler runs from the release itself, with no button
    // tapped.
    ASSERT_TRUE(swipeRow(table, NSIndexPathMake(0, 0), -300));
    EXPECT_EQ(runs, 2);
    EXPECT_TRUE(buttonsIn(cell).empty());
    EXPECT_EQ(contentX(cell), 0);
}

TEST_F(SwipeActions, TouchElsewhereAndReloadCloseTheRow)
{
    gModel.trailing = [] { return configurationOf({ makeAction(UIContextualActionStyleDestructive, "Delete") }); };
    id table = makeTable();
    id cell = cellAt(table, 1);
    ASSERT_TRUE(swipeRow(table, NSIndexPathMake(1, 0), -160));
    ASSERT_EQ(buttonsIn(cell).size(), 1U);

    // The tap on another row only closes the open one; the next tap selects.
    const CGRect below = frameOf(cellAt(table, 2));
    ASSERT_TRUE(device::simulateTap(table, { 100, below.origin.y + 10 }));
    EXPECT_TRUE(buttonsIn(cell).empty());
    EXPECT_EQ(contentX(cell), 0);
    EXPECT_TRUE(gModel.selections.empty());
    // The same tap a second time, with no row open, now reaches the row; this shows that the first
    // was used up by closing and not simply missed.
    ASSERT_TRUE(device::simulateTap(table, { 100, below.origin.y + 10 }));
    EXPECT_EQ(gModel.selections, (std::vector<long> { 2 }));

    ASSERT_TRUE(swipeRow(table, NSIndexPathMake(1, 0), -160));
    ASSERT_EQ(buttonsIn(cell).size(), 1U);
    // The reload needs no touch to close the row, and it must not count as running the action.
    reloadData(table);
    EXPECT_TRUE(buttonsIn(cell).empty());
    EXPECT_EQ(contentX(cell), 0);
    EXPECT_TRUE(gRuns.empty());
}

TEST_F(SwipeActions, DelegatesOfferingNothingRevealNothing)
{
    const struct {
        const char* name;
        Class delegateClass;
        std::function<id()> offer;
    } cases[] = {
        { "no swipe members", bareDelegateClass(), nullptr },
        { "no configuration", swipeDelegateClass(), [] { return static_cast<id>(nullptr); } },
        { "no actions", swipeDelegateClass(), [] { return configurationOf({}); } },
    };
    for (const auto& c : cases) {
        // Started over for each case, so that the selection from the previous case's tap is not
        // counted again.
        gModel = {};
        gModel.leading = c.offer;
        gModel.trailing = c.offer;
        id table = makeTable(c.delegateClass);
        id cell = cellAt(table, 0);
        // Both directions are tried, at a distance that would open a row with one button.
        for (double distance : { -200.0, 200.0 }) {
            ASSERT_TRUE(swipeRow(table, NSIndexPathMake(0, 0), distance)) << c.name;
            EXPECT_TRUE(buttonsIn(cell).empty()) << c.name;
            EXPECT_EQ(contentX(cell), 0) << c.name;
        }
        // A drag is not a tap; a tap afterwards still selects.
        EXPECT_TRUE(gModel.selections.empty()) << c.name;
        EXPECT_TRUE(tapCentre(cell)) << c.name;
        EXPECT_EQ(gModel.selections, (std::vector<long> { 0 })) << c.name;
    }
    // No button was made at any point, not even for a moment during a drag, since a new one would
    // have been given its colour.
    EXPECT_TRUE(gColours.empty());
}

TEST(ContextualActions, DefaultsFollowTheStyle)
{
    AutoreleasePool pool;
    // Built without a handler, as only the properties are read and neither action is run.
    id destructive = send<id(long, id, id)>(UIContextualActionClass(), sel("contextualActionWithStyle:title:handler:"),
        UIContextualActionStyleDestructive, NSStr("Delete"), nullptr);
    id normal = send<id(long, id, id)>(UIContextualActionClass(), sel("contextualActionWithStyle:title:handler:"),
        UIContextualActionStyleNormal, nullptr, nullptr);
    EXPECT_EQ(backgroundColorOf(destructive), colour("systemRedColor"));
    EXPECT_EQ(backgroundColorOf(normal), colour("systemGrayColor"));
    EXPECT_EQ(send<long()>(destructive, sel("style")), UIContextualActionStyleDestructive);
    EXPECT_EQ(NSStringView(titleOf(destructive)), "Delete");
    EXPECT_EQ(titleOf(normal), nullptr);
    EXPECT_EQ(imageOf(normal), nullptr);

    id configuration = configurationOf({ destructive, normal });
    // Full swipe is on unless switched off, which is why other tests here can run an action by a
    // long drag without setting it.
    EXPECT_TRUE(send<bool()>(configuration, sel("performsFirstActionWithFullSwipe")));
    send<void(bool)>(configuration, sel("setPerformsFirstActionWithFullSwipe:"), false);
    EXPECT_FALSE(send<bool()>(configuration, sel("performsFirstActionWithFullSwipe")));
    EXPECT_EQ(countOf(send<id()>(configuration, sel("actions"))), 2);
    // A null list is accepted in place of an array and counts as no actions.
    id empty = send<id(id)>(UISwipeActionsConfigurationClass(), sel("configurationWithActions:"), nullptr);
    EXPECT_EQ(countOf(send<id()>(empty, sel("actions"))), 0);
}

} // namespace
