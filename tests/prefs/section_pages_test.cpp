// The section pages below the root page: their lists, their look, their switch rows reaching
// the tweak, and the swipe action that puts a row back to its default.
#include "tests/prefs/fixtures/PanePagesTest.h"

#include "platform/foundation/Block.h"
#include "platform/foundation/CollectionMessages.h"
#include "platform/foundation/NSDictionary.h"
#include "platform/foundation/NSNumber.h"
#include "platform/toolkit/ControllerMessages.h"
#include "platform/toolkit/LayerMessages.h"
#include "platform/toolkit/TableMessages.h"
#include "platform/toolkit/TextMessages.h"
#include "platform/toolkit/UIContextualAction.h"
#include "platform/toolkit/UISwipeActionButton.h"
#include "platform/toolkit/UITableView.h"
#include "platform/toolkit/ViewMessages.h"
#include "tests/support/SwipeRow.h"

#include <plist/plist.h>

#include <gmock/gmock.h>

#include <string>

namespace {

using ::testing::ElementsAre;
using ::testing::ElementsAreArray;

using SectionPages = PanePagesTest;

// One line of the page table. `rows` holds the expected row count of each section in order, so {
// 5, 1 } stands for two sections, the first with five rows and the second with one. The whole list
// is compared, so an extra or missing section fails just as a wrong count does.
struct PageCase {
    const char* className;
    const char* pageName;
    std::vector<long> rows;
};

const PageCase kPages[] = {
    { "LMQHomescreenController", "Home Screen", { 5, 1 } },
    { "LMQLockscreenController", "Lock Screen", { 2 } },
    { "LMQApplicationsController", "Applications", { 2 } },
    { "LMQEffectsController", "Effects", { 2, 3 } },
    { "LMQAboutController", "About", { 2, 2, 1 } },
};

// The kinds of the effects recorded so far, with the key or name each names.
std::vector<std::string> effectLines()
{
    std::vector<std::string> lines;
    for (const device::Effect& effect : device::recordedEffects()) {
        // A field found later replaces an earlier one, so an effect with both fields is shown by
        // its "name". With neither, the line is the kind followed by a single space.
        const char* what = nullptr;
        for (const char* field : { "key", "name" })
            if (plist_t node = plist_dict_get_item(effect.fields.get(), field))
                what = plist_get_string_ptr(node, nullptr);
        // The text belongs to the plist node, so it is copied into the line here.
        lines.push_back(effect.kind + " " + (what ? what : ""));
    }
    return lines;
}

// Runs the swipe action the page offers on `edge` for the row, as a tap on its button would.
bool runSwipeAction(id page, const char* edge, long section, long row)
{
    // `edge` is the full selector of the table delegate method, so it must be one of the two
    // constants below. NSIndexPathMake takes the row first, the reverse of this function's own
    // parameters.
    id configuration = send<id(id, id)>(page, sel(edge), PanePagesTest::tableOf(page), NSIndexPathMake(row, section));
    id action = firstObjectOf(send<id()>(configuration, SEL_("actions")));
    // A row without an action gives false, the same answer as a handler that never reports
    // completion.
    if (!action)
        return false;
    bool completed = false;
    // The handler takes the action, a source view (none here) and a completion block. The block
    // writes to a local of this call and the result is read straight afterwards, so the handler
    // must complete before it returns.
    callThreeObjectBlock(UIContextualActionHandler(action), action, nullptr,
        makeBlock(std::function<void(bool)>([&completed](bool finished) { completed = finished; })));
    return completed;
}

constexpr const char* kTrailing = "tableView:trailingSwipeActionsConfigurationForRowAtIndexPath:";
constexpr const char* kLeading = "tableView:leadingSwipeActionsConfigurationForRowAtIndexPath:";

TEST_F(SectionPages, EachPageShowsItsListUnderItsName)
{
    for (const PageCase& expected : kPages) {
        SCOPED_TRACE(expected.className);
        id page = show(newPage(expected.className));
        EXPECT_THAT(rowsPerSection(page), ElementsAreArray(expected.rows));
        EXPECT_EQ(send<long()>(page, SEL_("tableViewStyle")), 2);
        // A title set from outside must not stick: the getter still reads empty, and the page's
        // name appears in the table's header view instead.
        setTitle(page, NSStr("Anything"));
        EXPECT_EQ(NSStringView(titleOf(page)), "");
        id header = send<id()>(page, SEL_("headerView"));
        EXPECT_EQ(send<id()>(tableOf(page), SEL_("tableHeaderView")), header);
        // The name label has to be the first subview of the header; a view inserted below it would
        // be read in its place.
        id label = objectAtIndex(send<id()>(header, SEL_("subviews")), 0LL);
        EXPECT_EQ(NSStringView(labelTextOf(label)), expected.pageName);
        EXPECT_EQ(send<double(id, long)>(page, SEL_("tableView:heightForHeaderInSection:"), tableOf(page), 0), 40);
        EXPECT_EQ(directMaterials(viewOf(page), "overlayFeatherBlur"), 1);
    }
}

TEST_F(SectionPages, RootRowsOpenTheirPages)
{
    id root = showRoot();
    // Indexed by section number: row 0 of root section n must open entry n.
    const char* expected[] = { "LMQHomescreenController", "LMQLockscreenController", "LMQApplicationsController",
        "LMQEffectsController", "LMQAboutController" };
    for (long section = 0; section < 5; ++section) {
        ASSERT_TRUE(tapRow(root, section, 0));
        settle(root);
        EXPECT_STREQ(object_getClassName(topPage()), expected[section]);
        // Without going back to the root, the next round's tap would have no visible root row to
        // land on.
        popViewController(navigation(), false);
        settle(root);
    }
}

TEST_F(SectionPages, SwitchRowWritesAndTellsTheTweak)
{
    id page = show(newPage("LMQHomescreenController"));
    id cell = cellAt(page, 0, 0);
    ASSERT_STREQ(object_getClassName(cell), "LMQSwitchCell");
    ASSERT_TRUE(tapMiddle(send<id()>(cell, SEL_("control"))));
    runFor(1);
    EXPECT_TRUE(boolValueOf(stored("iconEffects")));
    // The effects are not cleared after the page is shown, so other entries are tolerated and the
    // order of these two is left open. The reset test below clears them first and can demand an
    // exact list.
    EXPECT_THAT(effectLines(),
        testing::IsSupersetOf({ "defaultsWrite iconEffects", "notifyPost com.dravik.lumiqa/preferences.changed" }));
}

TEST_F(SectionPages, SwipeResetWritesTheDefaultThenNotifies)
{
    // Stored before the page exists and different from the default of 22, so the reset has
    // something to change.
    store("iconRadius", NSNumberWithLongLong(30));
    id page = show(newPage("LMQHomescreenController"));
    // Cleared after the setup above, so the list checked at the end holds only what follows. That
    // also proves that asking for the swipe configurations records no effect.
    device::clearEffectsForTesting();
    for (const char* edge : { kLeading, kTrailing }) {
        id configuration = send<id(id, id)>(page, sel(edge), tableOf(page), NSIndexPathMake(0, 1));
        // A long swipe must only uncover the button, never run the reset by itself.
        EXPECT_FALSE(send<bool()>(configuration, SEL_("performsFirstActionWithFullSwipe")));
        id actions = send<id()>(configuration, SEL_("actions"));
        ASSERT_EQ(countOf(actions), 1);
        id action = firstObjectOf(actions);
        EXPECT_EQ(titleOf(action), nullptr);
        EXPECT_NE(imageOf(action), nullptr) << "arrow.clockwise";
    }
    ASSERT_TRUE(runSwipeAction(page, kTrailing, 1, 0));
    EXPECT_EQ(longLongValueOf(stored("iconRadius")), 22);
    EXPECT_THAT(
        effectLines(), ElementsAre("defaultsWrite iconRadius", "notifyPost com.dravik.lumiqa/preferences.changed"));
}

TEST_F(SectionPages, SwipedRowShowsOneActionThatPutsItBack)
{
    store("dockEffects", NSNumberWithBool(true));
    id page = show(newPage("LMQHomescreenController"));
    id indexPath = NSIndexPathMake(2, 0);
    // The negative distance swipes to the left, which uncovers the trailing side; one and a half
    // button widths go beyond the button's full width.
    ASSERT_TRUE(swipeRow(tableOf(page), indexPath, -kSwipeActionButtonWidth * 1.5));
    const std::vector<id> buttons = viewsUnder(
        cellAt(page, 0, 2), [](id view) { return object_isKindOfClass(view, UISwipeActionButtonClass()); });
    // An assertion rather than an expectation, because front() below needs a non-empty list.
    ASSERT_EQ(buttons.size(), 1U);
    EXPECT_TRUE(boolValueOf(stored("dockEffects"))) << "only a tap resets";
    ASSERT_TRUE(tapMiddle(buttons.front()));
    device::RunLoop::main().runUntilIdle();
    EXPECT_FALSE(boolValueOf(stored("dockEffects")));
    EXPECT_NE(stored("dockEffects"), nullptr) << "the default is written, not removed";
}

TEST_F(SectionPages, SwipeResetOfARowWithoutACellWritesTheDefaultColour)
{
    id page = newPage("LMQEffectsController"); // never shown: no row has a cell
    ASSERT_TRUE(runSwipeAction(page, kLeading, 1, 2));
    id colour = stored("shadowColor");
    ASSERT_TRUE(isNSDictionary(colour));
    // The default is white at a quarter opacity, stored as a dictionary with one number per
    // component.
    for (auto [component, value] : { std::pair { "red", 1.0 }, { "green", 1.0 }, { "blue", 1.0 }, { "alpha", 0.25 } })
        EXPECT_DOUBLE_EQ(doubleValueOf(objectForKey(colour, NSStr(component))), value) << component;
}

TEST_F(SectionPages, RowsWithoutAKeyOfferNoAction)
{
    id page = show(newPage("LMQAboutController"));
    // The answer must be no configuration at all, not one with an empty list of actions.
    for (const char* edge : { kLeading, kTrailing })
        EXPECT_EQ(send<id(id, id)>(page, sel(edge), tableOf(page), NSIndexPathMake(0, 0)), nullptr) << edge;
}

TEST_F(SectionPages, ReusedCellsKeepOneGlass)
{
    id page = show(newPage("LMQEffectsController"));
    // Repeated reloads make the table fill its cells again; a cell that added a new glass on each
    // fill would show more than one below.
    for (int round = 0; round < 3; ++round)
        reloadData(tableOf(page));
    const std::vector<long> rows { 2, 3 };
    for (long section = 0; section < 2; ++section)
        for (long row = 0; row < rows[section]; ++row) {
            id cell = cellAt(page, section, row);
            EXPECT_EQ(directMaterials(cell, "modules"), 1) << section << "/" << row;
            id glass = objectAtIndex(send<id()>(cell, SEL_("subviews")), 0LL);
            const double radius = cornerRadiusOf(layerOf(glass));
            // Only a row with neighbours on both sides has square corners. Section 1 has rows 0 to
            // 2, so row 1 expects radius 0, while rows 0 and 2 expect 12. Both rows of section 0
            // lie at an end and expect 12 too.
            const bool middle = section == 1 && row == 1;
            EXPECT_EQ(radius, middle ? 0 : 12) << section << "/" << row;
        }
}

} // namespace
