// Section headers and footers over a data source and delegate made here: the delegate's view
// in place of the title, the delegate's height for either (flat, tiny, automatic or not a
// number), the inset grouped gap that keeps sections apart whatever the headers' heights,
// and a reload that asks for all of it again.
#include "platform/foundation/CollectionMessages.h"
#include "platform/foundation/Geometry.h"
#include "platform/foundation/NSIndexPath.h"
#include "platform/foundation/NSString.h"
#include "platform/runtime/ClassTable.h"
#include "platform/toolkit/TableMessages.h"
#include "platform/toolkit/TextMessages.h"
#include "platform/toolkit/UILabel.h"
#include "platform/toolkit/UITableView.h"
#include "platform/toolkit/UITableViewCell.h"
#include "platform/toolkit/UIView.h"
#include "platform/toolkit/ViewMessages.h"
#include "tests/support/CaseName.h"
#include "tests/support/UniqueNames.h"

#include <gtest/gtest.h>

#include <cmath>
#include <optional>
#include <ostream>
#include <string>
#include <utility>
#include <vector>

namespace {

// What section 0 shows above and below its one row; section 1 has a row and nothing else.
struct Sections {
    std::string title;            // the header's and footer's title, none when empty
    id view = nullptr;            // the delegate's header view, or none
    id footerView = nullptr;      // the delegate's footer view, or none
    std::optional<double> height; // the delegate's header and footer height, or none asked
    int viewQuestions = 0;
};
Sections gSections;

id plainView(CGRect frame)
{
    return send<id(CGRect)>(send<id()>(UIViewClass(), sel("alloc")), sel("initWithFrame:"), frame)->autorelease();
}

id titleFor(id, SEL, id, long section)
{
    return section == 0 && !gSections.title.empty() ? NSStr(gSections.title) : nullptr;
}
id viewFor(id, SEL _cmd, id, long section)
{
    ++gSections.viewQuestions;
    if (section != 0)
        return nullptr;
    return _cmd == sel("tableView:viewForHeaderInSection:") ? gSections.view : gSections.footerView;
}
double heightFor(id, SEL, id, long section)
{
    return section == 0 ? gSections.height.value_or(UITableViewAutomaticDimension) : UITableViewAutomaticDimension;
}

// A data source and delegate of two one-row sections with titles, views and heights.
Class sectionsSourceClass()
{
    static Class cls = defineClass({
        .name = uniqueName("SectionsSource").c_str(),
        .superclass = objc_getClass("NSObject"),
        .methods = {
            { "numberOfSectionsInTableView:", +[](id, SEL, id) { return 2L; } },
            { "tableView:numberOfRowsInSection:", +[](id, SEL, id, long) { return 1L; } },
            { "tableView:cellForRowAtIndexPath:", +[](id, SEL, id, id) {
                 return send<id(long, id)>(send<id()>(UITableViewCellClass(), sel("alloc")),
                     sel("initWithStyle:reuseIdentifier:"), UITableViewCellStyleDefault, nullptr)
                     ->autorelease();
             } },
            { "tableView:titleForHeaderInSection:", titleFor },
            { "tableView:titleForFooterInSection:", titleFor },
            { "tableView:viewForHeaderInSection:", viewFor },
            { "tableView:viewForFooterInSection:", viewFor },
        },
    });
    return cls;
}

// The same, also answering heights.
Class sectionsSourceWithHeightsClass()
{
    static Class cls = defineClass({
        .name = uniqueName("SectionsSourceWithHeights").c_str(),
        .superclass = sectionsSourceClass(),
        .methods = {
            { "tableView:heightForHeaderInSection:", heightFor },
            { "tableView:heightForFooterInSection:", heightFor },
        },
    });
    return cls;
}

id cellAt(id table, long section) { return cellForRowAtIndexPath(table, NSIndexPathMake(0, section)); }

// The title labels the table shows.
std::vector<id> labelsOf(id table)
{
    std::vector<id> labels;
    id subviews = send<id()>(table, sel("subviews"));
    for (long long index = 0; index < countOf(subviews); ++index) {
        id view = objectAtIndex(subviews, index);
        if (object_isKindOfClass(view, UILabelClass()))
            labels.push_back(view);
    }
    return labels;
}

class SectionTables : public ::testing::Test {
protected:
    void SetUp() override { gSections = {}; }

    id makeTable(long style)
    {
        source = send<id()>(gSections.height ? sectionsSourceWithHeightsClass() : sectionsSourceClass(), sel("new"))
                     ->autorelease();
        id table = send<id(CGRect, long)>(send<id()>(UITableViewClass(), sel("alloc")), sel("initWithFrame:style:"),
            CGRectMake(0, 0, 320, 600), style)
                       ->autorelease();
        send<void(id)>(table, sel("setDataSource:"), source);
        send<void(id)>(table, sel("setDelegate:"), source);
        send<void()>(table, sel("layoutIfNeeded"));
        return table;
    }

    id source = nullptr;
};

struct SupplementCase {
    const char* name;
    bool title;
    bool view;
    std::optional<double> height;
    double shownHeight; // of the header and of the footer
};
void PrintTo(const SupplementCase& c, std::ostream* stream) { *stream << c.name; }

class SectionSupplements : public SectionTables, public ::testing::WithParamInterface<SupplementCase> { };

// Section 0 stacks header, row and footer at the heights shown; section 1 follows at once.
TEST_P(SectionSupplements, StackAtTheirHeightsAroundTheRows)
{
    const SupplementCase& c = GetParam();
    gSections.title = c.title ? "Title" : "";
    gSections.view = c.view ? plainView(CGRectMake(5, 5, 200, 30)) : nullptr;
    gSections.footerView = c.view ? plainView(CGRectZero) : nullptr;
    gSections.height = c.height;
    id table = makeTable(UITableViewStylePlain);

    const double h = c.shownHeight;
    EXPECT_EQ(frameOf(cellAt(table, 0)).origin.y, h);
    EXPECT_EQ(frameOf(cellAt(table, 1)).origin.y, h + kTableDefaultRowHeight + h);
    const std::vector<id> labels = labelsOf(table);
    if (c.view) {
        // The views lie across the table; no title label is made beside them.
        EXPECT_TRUE(labels.empty());
        for (auto [view, y] :
            { std::pair { gSections.view, 0.0 }, { gSections.footerView, h + kTableDefaultRowHeight } }) {
            EXPECT_EQ(send<id()>(view, sel("superview")), table);
            EXPECT_EQ(frameOf(view), CGRectMake(0, y, 320, h));
        }
    } else if (c.title) {
        ASSERT_EQ(labels.size(), 2U);
        EXPECT_EQ(frameOf(labels[0]).origin.y, 0);
        EXPECT_EQ(frameOf(labels[0]).size.height, h);
        EXPECT_EQ(frameOf(labels[1]).origin.y, h + kTableDefaultRowHeight);
        EXPECT_EQ(frameOf(labels[1]).size.height, h);
    } else {
        EXPECT_TRUE(labels.empty());
    }
}

INSTANTIATE_TEST_SUITE_P(Cases, SectionSupplements,
    ::testing::Values(SupplementCase { "TitleAtTitleHeight", true, false, std::nullopt, kTableTitleHeight },
        SupplementCase { "TitleAtDelegateHeight", true, false, 40, 40 },
        SupplementCase { "TitleFlatAtZero", true, false, 0, 0 },
        SupplementCase { "TitleAtAutomaticDimension", true, false, UITableViewAutomaticDimension, kTableTitleHeight },
        SupplementCase { "TitleAtNegativeHeight", true, false, -12, kTableTitleHeight },
        SupplementCase { "TitleAtHeightNotANumber", true, false, std::nan(""), kTableTitleHeight },
        SupplementCase { "ViewReplacesTitleAtTitleHeight", true, true, std::nullopt, kTableTitleHeight },
        SupplementCase { "ViewAtDelegateHeight", false, true, 50, 50 },
        SupplementCase { "ViewAtTinyHeight", true, true, 1, 1 },
        SupplementCase { "NothingTakesNoRoom", false, false, std::nullopt, 0 },
        SupplementCase { "NothingTakesTheDelegateHeight", false, false, 1, 1 }),
    CaseName());

TEST_F(SectionTables, InsetGroupedKeepsTheSectionGapAboveTinyAndFlatHeaders)
{
    for (double height : { 1.0, 0.0 }) {
        gSections.height = height;
        id table = makeTable(UITableViewStyleInsetGrouped);
        const double firstRow = kTableSectionGap + height;
        EXPECT_EQ(frameOf(cellAt(table, 0)).origin.y, firstRow) << height;
        EXPECT_EQ(frameOf(cellAt(table, 1)).origin.y, firstRow + kTableDefaultRowHeight + height + kTableSectionGap)
            << height;
    }

    // A header view spans the table; a title label is inset like the rows' text.
    gSections = {};
    gSections.view = plainView(CGRectZero);
    gSections.height = 40;
    id table = makeTable(UITableViewStyleInsetGrouped);
    EXPECT_EQ(frameOf(gSections.view).origin.x, 0);
    EXPECT_EQ(frameOf(gSections.view).size.width, 320);
    gSections.view = nullptr;
    gSections.title = "Title";
    reloadData(table);
    send<void()>(table, sel("layoutIfNeeded"));
    ASSERT_EQ(labelsOf(table).size(), 2U);
    EXPECT_EQ(frameOf(labelsOf(table)[0]).origin.x, 2 * kTableInsetGroupedMargin);
}

TEST_F(SectionTables, ReloadAsksForViewsAndHeightsAgain)
{
    id first = plainView(CGRectZero);
    gSections.view = first;
    gSections.height = 40;
    id table = makeTable(UITableViewStylePlain);
    const int asked = gSections.viewQuestions;
    ASSERT_GT(asked, 0);

    id second = plainView(CGRectZero);
    gSections.view = second;
    gSections.height = 10;
    reloadData(table);
    send<void()>(table, sel("layoutIfNeeded"));

    EXPECT_GT(gSections.viewQuestions, asked);
    EXPECT_EQ(send<id()>(first, sel("superview")), nullptr);
    EXPECT_EQ(send<id()>(second, sel("superview")), table);
    EXPECT_EQ(frameOf(second).size.height, 10);
    EXPECT_EQ(frameOf(cellAt(table, 0)).origin.y, 10);

    // A view the delegate no longer gives makes way for the title again.
    gSections.view = nullptr;
    gSections.title = "Back";
    reloadData(table);
    send<void()>(table, sel("layoutIfNeeded"));
    EXPECT_EQ(send<id()>(second, sel("superview")), nullptr);
    ASSERT_EQ(labelsOf(table).size(), 2U);
    EXPECT_EQ(NSStringView(labelTextOf(labelsOf(table)[0])), "Back");
    EXPECT_EQ(frameOf(labelsOf(table)[0]).size.height, 10);
}

} // namespace
