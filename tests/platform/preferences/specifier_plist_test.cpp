// Specifier plists that are missing, unreadable or of the wrong shape, and rows naming classes,
// pages and actions that do not fit: none gives rows it should not, none stops the process.
#include "platform/foundation/CollectionMessages.h"
#include "platform/foundation/NSArray.h"
#include "platform/preferences/PSSpecifier.h"
#include "platform/preferences/SpecifierMessages.h"
#include "platform/toolkit/ControllerMessages.h"
#include "platform/toolkit/TableMessages.h"
#include "tests/support/CaseName.h"
#include "tests/support/PaneTest.h"

#include <gtest/gtest.h>

#include <ostream>

namespace {

// The name goes without its extension, as the loader takes it; why is a fragment of the expected
// log line, not the whole line.
struct BadPlist {
    const char* name;
    const char* why;
};

// GoogleTest finds this by argument-dependent lookup, so it must stay in the namespace of
// BadPlist. A failure then shows "Garbage.plist" instead of the struct's raw bytes.
void PrintTo(const BadPlist& plist, std::ostream* out) { *out << plist.name << ".plist"; }

class BadPlists : public PaneTest, public ::testing::WithParamInterface<BadPlist> { };

TEST_P(BadPlists, GiveNoRowsAndOneLogLineNamingTheFile)
{
    id page = showRootPage();
    // The log is not cleared after showRootPage, so the single line expected below also requires
    // that showing the root page logs nothing.
    id list = loadSpecifiersFromPlistName(page, NSStr(GetParam().name), page);
    ASSERT_TRUE(isNSArray(list));
    EXPECT_EQ(countOf(list), 0);
    // Asserted because the messages below call front(), which needs at least one line.
    ASSERT_EQ(device::systemLogLines().size(), 1U);
    EXPECT_TRUE(logHas(std::string(GetParam().name) + ".plist")) << device::systemLogLines().front();
    EXPECT_TRUE(logHas(GetParam().why)) << device::systemLogLines().front();

    setSpecifiers(page, list);
    // An empty list gives no section at all, not even the untitled one that rows before the first
    // group would form.
    EXPECT_EQ(send<long()>(page, SEL_("numberOfGroups")), 0);
    EXPECT_EQ(numberOfSectionsOf(tableOf(page)), 0);
}

// Every case must end with an empty list. For "ItemNotDictionary" the log blames item 1 alone, yet
// no other item is kept: one malformed item costs the whole list.
INSTANTIATE_TEST_SUITE_P(Cases, BadPlists,
    ::testing::Values(BadPlist { "Missing", "no specifiers" }, BadPlist { "Garbage", "no specifiers" },
        BadPlist { "ArrayRoot", "no \"items\" array" }, BadPlist { "ItemsNotArray", "no \"items\" array" },
        BadPlist { "ItemNotDictionary", "item 1 is not a dictionary" }),
    CaseName());

TEST_F(PaneTest, RowsNamingNoFittingClassPageOrActionFallBackAndAreLogged)
{
    id page = showRootPage();
    id list = loadSpecifiersFromPlistName(page, NSStr("Odd"), page);
    // Unlike a malformed plist, odd rows are kept. The seven are all in section 0 with no group
    // before them, so a list index is also a row number; the assertion covers the indexes 5 and 6
    // used below.
    ASSERT_EQ(countOf(list), 7);
    for (const char* fragment : { "cellClass NoSuchCell names no PSTableCell class; using the framework's cell",
             "cellClass NSString names no PSTableCell class", "detail NoSuchPage names no UIViewController class",
             "unknown cell PSTwistCell", "dropping key", "dropping min" })
        EXPECT_TRUE(logHas(fragment)) << fragment;

    setSpecifiers(page, list);
    // An existing class is not enough: NSString is found but is no PSTableCell, so its row falls
    // back just as the one naming NoSuchCell does.
    EXPECT_STREQ(object_getClassName(cellAt(page, 0, 0)), "PSSwitchTableCell");
    EXPECT_STREQ(object_getClassName(cellAt(page, 0, 1)), "PSSwitchTableCell");
    id unknown = objectAtIndex(list, 5);
    EXPECT_EQ(send<long()>(unknown, SEL_("cellType")), PSStaticTextCell);
    // A property of the wrong kind is left out, so readers get null and not an object of an
    // unexpected type. Having lost its key, this row is also the one that has nowhere to store
    // when it is tapped at the end.
    id wrongKinds = objectAtIndex(list, 6);
    EXPECT_EQ(propertyForKey(wrongKinds, NSStr("key")), nullptr);
    EXPECT_EQ(propertyForKey(wrongKinds, NSStr(PSControlMinimumKey)), nullptr);

    // Tapping them: no page to push, an action of another shape, an action not answered.
    device::clearSystemLogForTesting();
    for (long row : { 2L, 3L, 4L })
        ASSERT_TRUE(tapRow(page, 0, row)) << row;
    EXPECT_EQ(topViewControllerOf(navigation()), page);
    EXPECT_TRUE(logHas("not sending the action view"));
    EXPECT_TRUE(logHas("not sending the action noSuchAction"));

    // A row without key and domain stores nothing, and says so.
    ASSERT_TRUE(tapMiddle(controlOf(cellAt(page, 0, 6))));
    EXPECT_TRUE(logHas("names no key and defaults domain; nothing stored"));
}

} // namespace
