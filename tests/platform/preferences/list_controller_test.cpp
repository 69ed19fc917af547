// A list controller over the fixture pane's "Root" plist, as the Settings app shows it: its
// sections, titles, footers and cells, reuse across a reload, and what tapping a row does.
#include "platform/foundation/CollectionMessages.h"
#include "platform/foundation/NSArray.h"
#include "platform/preferences/PSSpecifier.h"
#include "platform/preferences/SpecifierMessages.h"
#include "platform/runtime/ClassTable.h"
#include "platform/toolkit/ControlMessages.h"
#include "platform/toolkit/ControllerMessages.h"
#include "platform/toolkit/TableMessages.h"
#include "platform/toolkit/TextMessages.h"
#include "platform/toolkit/UITableView.h"
#include "tests/support/PaneTest.h"

#include <gtest/gtest.h>

namespace {

// Copies the characters into a std::string, so the result compares by content with the literals
// below and does not depend on the NSString staying alive.
std::string text(id string) { return std::string(NSStringView(string)); }

// The helpers put their questions to the page itself, with the messages a table sends its data
// source, so a wrong title points at the page and not at how the table draws it. The static
// titleOf takes a cell and hides the free function of that name, which takes a page; tests here
// reach the latter as ::titleOf.
class ListController : public PaneTest {
protected:
    static std::string titleOf(id cell) { return text(labelTextOf(textLabelOf(cell))); }
    static std::string headerOf(id page, long section)
    {
        return text(send<id(id, long)>(page, SEL_("tableView:titleForHeaderInSection:"), tableOf(page), section));
    }
    static std::string footerOf(id page, long section)
    {
        return text(send<id(id, long)>(page, SEL_("tableView:titleForFooterInSection:"), tableOf(page), section));
    }
};

TEST_F(ListController, ShowsThePlistsRowsInSectionsWithTitlesFootersAndCells)
{
    id page = showRootPage();
    EXPECT_EQ(send<id()>(page, SEL_("bundle")), paneBundle()) << "the page's class comes from the pane's executable";
    EXPECT_EQ(send<long()>(tableOf(page), SEL_("style")), UITableViewStylePlain);

    // Rows before the first group form an untitled section; a group with no rows still has one.
    struct Section {
        // An entry's position is its section number. The row counts add up to 1 + 2 + 2 + 0 = 5,
        // the five rows listed further down, so a row added to the plist has to be entered in both
        // tables.
        const char* header;
        const char* footer;
        long rows;
    } const sections[] = {
        { "", "", 1 },
        { "General", "Changes apply at once.", 2 },
        { "More", "", 2 },
        { "", "", 0 },
    };
    // Both counts are asserted, so the loop does not ask the page or the table for a section that
    // is not there.
    ASSERT_EQ(send<long()>(page, SEL_("numberOfGroups")), 4);
    ASSERT_EQ(numberOfSectionsOf(tableOf(page)), 4);
    for (long section = 0; section < 4; ++section) {
        EXPECT_EQ(headerOf(page, section), sections[section].header) << section;
        EXPECT_EQ(footerOf(page, section), sections[section].footer) << section;
        EXPECT_EQ(numberOfRowsInSection(tableOf(page), section), sections[section].rows);
    }

    struct Row {
        // Section comes first here and in cellAt, but NSIndexPathMake takes the row first: the
        // entry { 2, 1 } is looked up as NSIndexPathMake(1, 2).
        long section, row;
        const char* cellClass;
        const char* title;
    } const rows[] = {
        { 0, 0, "PSTableCell", "Before any group" },
        { 1, 0, "PSSwitchTableCell", "Enabled" },
        { 1, 1, "FixtureStepperCell", "Radius" },
        { 2, 0, "PSTableCell", "Details" },
        { 2, 1, "PSTableCell", "Reset" },
    };
    for (const Row& row : rows) {
        id cell = cellAt(page, row.section, row.row);
        EXPECT_STREQ(object_getClassName(cell), row.cellClass) << row.title;
        EXPECT_EQ(titleOf(cell), row.title);
        EXPECT_EQ(specifierOf(cell), specifierAtIndexPath(page, NSIndexPathMake(row.row, row.section)));
        EXPECT_TRUE(send<bool()>(cell, SEL_("cellEnabled"))) << row.title;
    }

    // The rows show their defaults; every plist entry is kept in the specifier.
    id switchCell = cellAt(page, 1, 0);
    EXPECT_TRUE(isOn(controlOf(switchCell)));
    EXPECT_EQ(send<id()>(switchCell, SEL_("accessoryView")), controlOf(switchCell));
    id specifier = specifierOf(switchCell);
    EXPECT_EQ(text(identifierOf(specifier)), "enabledSwitch");
    EXPECT_EQ(text(propertyForKey(specifier, NSStr("subtitle"))), "Turns everything on");
    id stepper = controlOf(cellAt(page, 1, 1));
    // 2.5 and 10 have exact binary representations, so plain equality is enough for these doubles.
    EXPECT_EQ(valueOf(stepper), 2.5);
    EXPECT_EQ(maximumValueOf(stepper), 10);
    // The limit is checked in two places, on the control and in the specifier, because the control
    // could show the right maximum while the specifier had lost the plist's entry.
    EXPECT_EQ(doubleValueOf(propertyForKey(specifierOf(cellAt(page, 1, 1)), NSStr(PSControlMaximumKey))), 10);
}

TEST_F(ListController, ReloadingAsksForTheSpecifiersAgainAndReusesTheCells)
{
    id page = showRootPage();
    // Both objects are held across the reload. If the old array were freed, the new one could be
    // given the same address, and the pointer comparison below would fail although the plist had
    // been loaded again.
    const Ref<Object> cell(cellAt(page, 1, 0));
    const Ref<Object> before(specifiersOf(page));
    // The opposite of the row's default, which is on; a switch that is off after the reload must
    // have read the stored value.
    store("enabled", NSNumberWithBool(false));

    reloadSpecifiers(page);
    id after = specifiersOf(page);
    ASSERT_TRUE(isNSArray(after));
    EXPECT_NE(after, before.get()) << "the storage was emptied, so the page loaded its plist again";
    EXPECT_EQ(cellAt(page, 1, 0), cell.get()) << "the same switch cell, handed out again";
    // The specifier list is flat and counts the groups too: index 0 is the row before any group, 1
    // the "General" group and 2 its first row, which the table knows as section 1, row 0.
    EXPECT_EQ(specifierOf(cell), objectAtIndex(after, 2));
    EXPECT_FALSE(isOn(controlOf(cell))) << "a shown row reads its value afresh";
}

TEST_F(ListController, APageChoosesItsTableStyle)
{
    // Static, so the class is defined once per process: defineClass stops the process when a name
    // is taken, which would happen if this test were repeated in the same run.
    static Class inset = defineClass({
        .name = "FixtureInsetRootController",
        .superclass = rootPageClass(),
        .methods = {
            { "tableViewStyle", +[](id, SEL) -> long { return UITableViewStyleInsetGrouped; } },
        },
    });
    id page = send<id()>(inset, SEL_("new"))->autorelease();
    EXPECT_EQ(send<long()>(viewOf(page), SEL_("style")), UITableViewStyleInsetGrouped);
    EXPECT_EQ(send<id()>(page, SEL_("bundle")), nullptr) << "a class of the test binary: the main bundle, none here";
}

TEST_F(ListController, ALinkRowPushesItsDetailPageWithTheRowsSpecifier)
{
    id page = showRootPage();
    ASSERT_TRUE(tapRow(page, 2, 0));
    id top = topViewControllerOf(navigation());
    // Asserted because the root page answers the same messages; without a push, the checks below
    // would examine the wrong page.
    ASSERT_NE(top, page);
    EXPECT_STREQ(object_getClassName(top), "FixtureDetailController");
    EXPECT_EQ(specifierOf(top), specifierOf(cellAt(page, 2, 0)));
    EXPECT_EQ(send<long()>(top, SEL_("numberOfGroups")), 1);
    EXPECT_EQ(text(send<id(id, long)>(top, SEL_("tableView:titleForHeaderInSection:"), tableOf(top), 0L)), "Detail");
    EXPECT_EQ(send<id()>(tableOf(page), SEL_("indexPathForSelectedRow")), nullptr) << "the tapped row is deselected";
}

TEST_F(ListController, AButtonRowSendsItsActionToItsTargetAndOtherRowsDoNothing)
{
    id page = showRootPage();
    ASSERT_TRUE(tapRow(page, 2, 1));
    EXPECT_EQ(send<long()>(page, SEL_("resetCount")), 1);

    // A plain row has neither action nor detail page. The tap still lands, but the count stays at
    // 1, nothing is pushed and nothing is logged.
    ASSERT_TRUE(tapRow(page, 0, 0));
    EXPECT_EQ(send<long()>(page, SEL_("resetCount")), 1);
    EXPECT_EQ(topViewControllerOf(navigation()), page);
    EXPECT_TRUE(device::systemLogLines().empty());
}

TEST_F(ListController, APlistNamesOnlyThePanesOwnActions)
{
    id page = showRootPage();
    setTitle(page, NSStr("Fixture"));
    setSpecifiers(page, loadSpecifiersFromPlistName(page, NSStr("Actions"), page));
    // Kept so that the end of the test can tell whether a refused setView: replaced the page's
    // view after all.
    const id table = tableOf(page);
    device::clearSystemLogForTesting();

    // The page's own action and its pane base class's are sent.
    ASSERT_TRUE(tapRow(page, 0, 0));
    ASSERT_TRUE(tapRow(page, 0, 1));
    EXPECT_EQ(send<long()>(page, SEL_("resetCount")), 2);
    EXPECT_TRUE(device::systemLogLines().empty());

    // The framework's methods, even overridden, one of another shape and one not answered are
    // not; the page lives on as it was.
    const struct {
        // Rows 0 and 1 were tapped above, so the refused ones start at 2.
        long row;
        const char* logged;
    } refused[] = {
        { 2, "release to FixtureRootController: it is the framework's" },
        { 3, "setView: to FixtureRootController: it is the framework's" },
        { 4, "setTitle: to FixtureRootController: it is the framework's" },
        { 5, "viewDidLoad to FixtureRootController: it is the framework's" },
        { 6, "resetCount to FixtureRootController: it is not an action" },
        { 7, "noSuchAction to FixtureRootController: it does not answer it" },
    };
    for (const auto& row : refused) {
        // Cleared before each tap, so a size of 1 means that this tap logged exactly one line, not
        // that earlier lines add up.
        device::clearSystemLogForTesting();
        ASSERT_TRUE(tapRow(page, 0, row.row)) << row.logged;
        EXPECT_EQ(device::systemLogLines().size(), 1u) << row.logged;
        EXPECT_TRUE(logHas(row.logged)) << row.logged;
    }
    // Each check answers one of the refusals: the count is still the 2 from the permitted taps,
    // the view is the same table despite setView:, and the title survives setTitle:. Using the
    // page at all relies on release not having been sent.
    EXPECT_EQ(send<long()>(page, SEL_("resetCount")), 2);
    EXPECT_EQ(viewOf(page), table);
    EXPECT_EQ(text(::titleOf(page)), "Fixture");
    EXPECT_EQ(topViewControllerOf(navigation()), page);
}

} // namespace
