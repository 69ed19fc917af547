// Tables over a small data source made here: sections, titles and rows laid out by the
// table's layout, cells reused with what a page added to them, reloads after the data
// changes, a tap selecting a row through the delegate, the inset grouped style's insets and
// rounded section ends, and a data source and delegate that answer only what they must.
#include "platform/foundation/CollectionMessages.h"
#include "platform/foundation/Geometry.h"
#include "platform/foundation/NSIndexPath.h"
#include "platform/foundation/NSString.h"
#include "platform/runtime/ClassTable.h"
#include "platform/runtime/ObjectMessages.h"
#include "platform/toolkit/ControlMessages.h"
#include "platform/toolkit/LayerMessages.h"
#include "platform/toolkit/TableMessages.h"
#include "platform/toolkit/TextMessages.h"
#include "platform/toolkit/TouchSimulation.h"
#include "platform/toolkit/UILabel.h"
#include "platform/toolkit/UITableView.h"
#include "platform/toolkit/UITableViewCell.h"
#include "platform/toolkit/UIView.h"
#include "platform/toolkit/ViewMessages.h"
#include "tests/support/UniqueNames.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

// Marks the view cellForRow adds, so that a test can find it again in a reused cell. Views start
// with tag 0 in UIKit, so the mark must be something else.
constexpr long kAddedTag = 7;

// What the data source shows: rows' texts per section and each section's titles.
struct Model {
    // Indexed by section, then by row.
    std::vector<std::vector<std::string>> sections;
    // May be shorter than sections, as may footers: titleIn treats a section past the end as one
    // without a title.
    std::vector<std::string> headers;
    std::vector<std::string> footers;
    double tallRowHeight = 0; // the height of row 1 of section 0 when not 0
};
// The source's methods are plain functions and lambdas without captures, so they can reach a
// test's data only through globals. A test fills this before makeTable, which already asks for the
// rows.
Model gModel;
// Counts the cells cellForRow had to build. A cell that comes back from the pool leaves it
// unchanged, which is how the reload test tells reuse from creation.
int gCellsMade = 0;
// Each pair is section first, then row, the reverse of the order cellAt and NSIndexPathMake take.
std::vector<std::pair<long, long>> gSelections;

// Gives null, meaning no title, for an empty string and for a section past the end. With headers {
// "", "Second" } section 0 has none and section 1 has "Second"; with footers { "Note" } section 1
// has none because the list ends at section 0.
id titleIn(const std::vector<std::string>& titles, long section)
{
    if (section >= static_cast<long>(titles.size()) || titles[section].empty())
        return nullptr;
    return NSStr(titles[section]);
}

// A new subtitle cell gets a view of the page's own in its content, as a page would add it.
id cellForRow(id, SEL, id table, id indexPath)
{
    // Null when no "Row" cell is waiting and no class is registered for that identifier; only then
    // is a cell made below.
    id cell = send<id(id)>(table, sel("dequeueReusableCellWithIdentifier:"), NSStr("Row"));
    if (!cell) {
        ++gCellsMade;
        cell = send<id(long, id)>(send<id()>(UITableViewCellClass(), sel("alloc")),
            sel("initWithStyle:reuseIdentifier:"), UITableViewCellStyleSubtitle, NSStr("Row"))
                   ->autorelease();
        // Done only for a new cell. A reused cell still carries its view, so adding one on every
        // call would pile them up.
        id added = send<id()>(send<id()>(UIViewClass(), sel("alloc")), sel("init"))->autorelease();
        setTag(added, kAddedTag);
        send<void(id)>(contentViewOf(cell), sel("addSubview:"), added);
    }
    // Neither index is checked, so the model must still hold every row the table was told about.
    // The text is set on new and reused cells alike, since a reused one arrives with its former
    // row's text.
    const auto& text = gModel.sections[sectionOf(indexPath)][rowOf(indexPath)];
    setText(textLabelOf(cell), NSStr(text));
    return cell;
}

// The section is not checked either. The bare source gives no section count and the table then
// assumes one, so a test using it needs at least one entry in sections, even an empty one.
long rowsInSection(id, SEL, id, long section) { return static_cast<long>(gModel.sections[section].size()); }

// Answers only the two members a data source must have.
Class bareSourceClass()
{
    static Class cls = defineClass({
        .name = uniqueName("BareTableSource").c_str(),
        .superclass = objc_getClass("NSObject"),
        .methods = {
            { "tableView:numberOfRowsInSection:", rowsInSection },
            { "tableView:cellForRowAtIndexPath:", cellForRow },
        },
    });
    return cls;
}

// Data source and delegate with every optional member used here.
Class fullSourceClass()
{
    // Inherits the row count and cell methods from the bare class, so both kinds of source show
    // the same model and differ only in the optional answers.
    static Class cls = defineClass({
        .name = uniqueName("FullTableSource").c_str(),
        .superclass = bareSourceClass(),
        .methods = {
            { "numberOfSectionsInTableView:", +[](id, SEL, id) { return static_cast<long>(gModel.sections.size()); } },
            { "tableView:titleForHeaderInSection:",
                +[](id, SEL, id, long section) { return titleIn(gModel.headers, section); } },
            { "tableView:titleForFooterInSection:",
                +[](id, SEL, id, long section) { return titleIn(gModel.footers, section); } },
            { "tableView:heightForRowAtIndexPath:", +[](id, SEL, id table, id indexPath) {
                // A tallRowHeight of 0 turns the special case off, so row 1 of section 0 is then
                // answered like the others.
                const bool tall = gModel.tallRowHeight != 0 && sectionOf(indexPath) == 0 && rowOf(indexPath) == 1;
                // The other rows hand back the table's own rowHeight, so implementing this method
                // does not by itself change their height.
                return tall ? gModel.tallRowHeight : send<double()>(table, sel("rowHeight"));
            } },
            { "tableView:didSelectRowAtIndexPath:",
                +[](id, SEL, id, id indexPath) { gSelections.emplace_back(sectionOf(indexPath), rowOf(indexPath)); } },
        },
    });
    return cls;
}

class Tables : public ::testing::Test {
protected:
    void SetUp() override
    {
        // The globals outlive each test, so what one test left must be cleared before the next
        // builds a table.
        gModel = {};
        gCellsMade = 0;
        gSelections.clear();
    }
    // Runs even when a failed ASSERT leaves a test between the start and end of a touch, so an
    // unfinished touch does not reach the next test.
    void TearDown() override { device::resetTouchForTesting(); }

    // A table of `style`, 320 wide, over a source of `sourceClass` as data source and delegate.
    id makeTable(long style, Class sourceClass)
    {
        // The table holds its data source weakly, so the table does not keep this object alive;
        // its autoreleased reference does.
        source = send<id()>(sourceClass, sel("new"))->autorelease();
        id table = send<id(CGRect, long)>(send<id()>(UITableViewClass(), sel("alloc")), sel("initWithFrame:style:"),
            CGRectMake(0, 0, 320, 600), style)
                       ->autorelease();
        send<void(id)>(table, sel("setDataSource:"), source);
        send<void(id)>(table, sel("setDelegate:"), source);
        // Lays the table out once, so its cells exist when the caller gets it. A test that changes
        // the table or the model afterwards has to ask for layout again.
        send<void()>(table, sel("layoutIfNeeded"));
        return table;
    }
    // Takes the row before the section. The result is null for a row or section the table does not
    // have.
    static id cellAt(id table, long row, long section)
    {
        return cellForRowAtIndexPath(table, NSIndexPathMake(row, section));
    }
    static std::string textOf(id cell) { return std::string(NSStringView(labelTextOf(textLabelOf(cell)))); }
    // Looks only at the table's direct subviews, in their order. The labels inside cells are
    // deeper down, so what is found are the section titles.
    static std::vector<std::string> labelTexts(id table)
    {
        std::vector<std::string> texts;
        id subviews = send<id()>(table, sel("subviews"));
        for (long long index = 0; index < countOf(subviews); ++index) {
            id view = objectAtIndex(subviews, index);
            if (object_isKindOfClass(view, UILabelClass()))
                texts.emplace_back(NSStringView(labelTextOf(view)));
        }
        return texts;
    }

    id source = nullptr;
};

TEST_F(Tables, LaysOutHeaderViewTitlesAndRowsStackedPerSection)
{
    gModel.sections = { { "a", "b" }, { "c" } };
    gModel.headers = { "", "Second" };
    gModel.footers = { "Note" };
    gModel.tallRowHeight = 60;
    id table = makeTable(UITableViewStylePlain, fullSourceClass());
    id header
        = send<id(CGRect)>(send<id()>(UIViewClass(), sel("alloc")), sel("initWithFrame:"), CGRectMake(0, 0, 10, 50))
              ->autorelease();
    // The header comes in 10 wide and 50 high. The table stretches it to its own 320 and keeps the
    // height, and the rows start below it. makeTable has already laid out once, so a second pass
    // is needed to show it.
    send<void(id)>(table, sel("setTableHeaderView:"), header);
    send<void()>(table, sel("layoutIfNeeded"));

    EXPECT_EQ(numberOfSectionsOf(table), 2);
    EXPECT_EQ(numberOfRowsInSection(table, 0), 2);
    EXPECT_EQ(frameOf(header).size.width, 320);
    // header 50 | a 44 | b 60 | footer "Note" | header "Second" | c 44
    const double footerEnd = 50 + 44 + 60 + kTableTitleHeight;
    // Each y is the sum of what lies above: a starts at 50, b at 50 + 44 = 94, and b ends at 94 +
    // 60 = 154. From there c is two title heights down, one for the footer of section 0 and one
    // for the header of section 1.
    const struct {
        long row, section;
        double y, height;
    } expected[] = { { 0, 0, 50, 44 }, { 1, 0, 94, 60 }, { 0, 1, footerEnd + kTableTitleHeight, 44 } };
    for (const auto& row : expected) {
        const CGRect frame = frameOf(cellAt(table, row.row, row.section));
        EXPECT_EQ(frame.origin.x, 0) << row.section << "/" << row.row;
        EXPECT_EQ(frame.origin.y, row.y) << row.section << "/" << row.row;
        EXPECT_EQ(frame.size.width, 320) << row.section << "/" << row.row;
        EXPECT_EQ(frame.size.height, row.height) << row.section << "/" << row.row;
    }
    // Section 0 has an empty header and section 1 no footer, so neither gets a label or takes any
    // room.
    EXPECT_EQ(labelTexts(table), (std::vector<std::string> { "Note", "Second" }));
    EXPECT_EQ(textOf(cellAt(table, 1, 0)), "b");
    // The same pass laid out the cells the table had just added.
    EXPECT_EQ(frameOf(textLabelOf(cellAt(table, 0, 1))).size.width, 320 - 2 * kTableCellMargin);
    // Row 2 is one past the end of section 0, and section 2 is one past the last section.
    EXPECT_EQ(cellAt(table, 2, 0), nullptr);
    EXPECT_EQ(cellAt(table, 0, 2), nullptr);
}

TEST_F(Tables, ReloadReusesCellsWithTheirAddedSubviewsAndShowsTheNewData)
{
    gModel.sections = { { "a", "b", "c" } };
    id table = makeTable(UITableViewStylePlain, fullSourceClass());
    // Selected before the reload, so the checks below prove that reuse clears the selection and
    // does not carry it to a new row.
    id firstCell = cellAt(table, 0, 0);
    setSelected(firstCell, true);
    ASSERT_EQ(gCellsMade, 3);

    // Still three rows, now 2 + 1 over two sections, so the three cells already made are enough
    // and gCellsMade must not rise.
    gModel.sections = { { "x", "y" }, { "z" } };
    reloadData(table);
    send<void()>(table, sel("layoutIfNeeded"));

    EXPECT_EQ(gCellsMade, 3);
    EXPECT_EQ(numberOfSectionsOf(table), 2);
    std::vector<std::string> texts;
    // The first element names the pair type, which lets the braced ones after it convert. Each is
    // row, then section.
    for (auto [row, section] : { std::pair { 0L, 0L }, { 1L, 0L }, { 0L, 1L } }) {
        id cell = cellAt(table, row, section);
        texts.push_back(textOf(cell));
        EXPECT_NE(viewWithTag(contentViewOf(cell), kAddedTag), nullptr);
        EXPECT_FALSE(isSelected(cell));
        EXPECT_EQ(send<id()>(cell, sel("superview")), table);
    }
    EXPECT_EQ(texts, (std::vector<std::string> { "x", "y", "z" }));

    // Fewer rows: the spare cell waits in the pool, out of the table.
    gModel.sections = { { "only" } };
    // No layout is asked for here: the row count and the visible cells are read straight after the
    // reload.
    reloadData(table);
    EXPECT_EQ(numberOfRowsInSection(table, 0), 1);
    EXPECT_EQ(countOf(send<id()>(table, sel("visibleCells"))), 1);
}

TEST_F(Tables, RegisteredClassMakesCellsWhenThePoolIsEmpty)
{
    // One empty section: the bare source can answer for section 0, and no cell is made.
    gModel.sections = { {} };
    id table = makeTable(UITableViewStylePlain, bareSourceClass());
    // Nothing is pooled or registered under "Other" yet, so the answer is null. After the
    // registration below, the same request builds a cell that carries the identifier.
    EXPECT_EQ(send<id(id)>(table, sel("dequeueReusableCellWithIdentifier:"), NSStr("Other")), nullptr);
    send<void(id, id)>(table, sel("registerClass:forCellReuseIdentifier:"), UITableViewCellClass(), NSStr("Other"));
    id cell = send<id(id)>(table, sel("dequeueReusableCellWithIdentifier:"), NSStr("Other"));
    ASSERT_NE(cell, nullptr);
    EXPECT_EQ(NSStringView(send<id()>(cell, sel("reuseIdentifier"))), "Other");
}

TEST_F(Tables, TapOnARowSelectsItAndTellsTheDelegate)
{
    gModel.sections = { { "a" }, { "b", "c" } };
    id table = makeTable(UITableViewStylePlain, fullSourceClass());
    // Rows a and b lie above c, the last row, so the touch lands 10 points into the third row.
    const CGRect target = frameOf(cellAt(table, 1, 1));

    ASSERT_TRUE(device::simulateTouch(table, { 100, target.origin.y + 10 }, device::TouchPhase::Began));
    // Checked between the two phases: touching down highlights the row, and lifting replaces the
    // highlight with the selection.
    EXPECT_TRUE(isHighlighted(cellAt(table, 1, 1)));
    ASSERT_TRUE(device::simulateTouch(table, { 100, target.origin.y + 10 }, device::TouchPhase::Ended));

    EXPECT_EQ(gSelections, (std::vector<std::pair<long, long>> { { 1, 1 } }));
    EXPECT_FALSE(isHighlighted(cellAt(table, 1, 1)));
    EXPECT_TRUE(isSelected(cellAt(table, 1, 1)));
    id selected = send<id()>(table, sel("indexPathForSelectedRow"));
    // Compared by value, as the table may hold a different index path object for the same row.
    EXPECT_TRUE(isEqual(selected, NSIndexPathMake(1, 1)));

    // Clears both the cell's state and the path the table reports.
    deselectRow(table, NSIndexPathMake(1, 1), true);
    EXPECT_FALSE(isSelected(cellAt(table, 1, 1)));
    EXPECT_EQ(send<id()>(table, sel("indexPathForSelectedRow")), nullptr);

    // Programmatic selection moves the selection without telling the delegate.
    send<void(id, bool, long)>(
        table, sel("selectRowAtIndexPath:animated:scrollPosition:"), NSIndexPathMake(0, 0), false, 0L);
    EXPECT_TRUE(isSelected(cellAt(table, 0, 0)));
    // Still the one entry from the tap.
    EXPECT_EQ(gSelections.size(), 1U);
}

TEST_F(Tables, InsetGroupedInsetsRowsAndRoundsSectionEnds)
{
    gModel.sections = { { "alone" }, { "top", "middle", "bottom" } };
    id table = makeTable(UITableViewStyleInsetGrouped, fullSourceClass());
    // Corner bits 1 and 2 are the top pair, 4 and 8 the bottom pair. A row alone in its section is
    // both first and last, so it gets 1 + 2 + 4 + 8 = 15, while a middle row gets no corners and a
    // radius of 0.
    const struct {
        long row, section;
        unsigned long corners;
        double radius;
    } expected[] = { { 0, 0, 15, kTableSectionCornerRadius }, { 0, 1, 1 | 2, kTableSectionCornerRadius },
        { 1, 1, 0, 0 }, { 2, 1, 4 | 8, kTableSectionCornerRadius } };
    for (const auto& row : expected) {
        id cell = cellAt(table, row.row, row.section);
        id layer = send<id()>(cell, sel("layer"));
        EXPECT_EQ(frameOf(cell).origin.x, kTableInsetGroupedMargin) << row.section << "/" << row.row;
        EXPECT_EQ(frameOf(cell).size.width, 320 - 2 * kTableInsetGroupedMargin) << row.section << "/" << row.row;
        EXPECT_EQ(maskedCornersOf(layer), row.corners) << row.section << "/" << row.row;
        EXPECT_EQ(send<double()>(layer, sel("cornerRadius")), row.radius) << row.section << "/" << row.row;
    }
    EXPECT_EQ(frameOf(cellAt(table, 0, 0)).origin.y, kTableSectionGap);
    // One gap above section 0, its single row, then the gap above section 1.
    EXPECT_EQ(frameOf(cellAt(table, 0, 1)).origin.y, 2 * kTableSectionGap + kTableDefaultRowHeight);
}

TEST_F(Tables, OptionalMembersMissingMeanOneSectionDefaultHeightsAndQuietTaps)
{
    gModel.sections = { { "a", "b" } };
    id table = makeTable(UITableViewStylePlain, bareSourceClass());
    EXPECT_EQ(numberOfSectionsOf(table), 1);
    EXPECT_EQ(frameOf(cellAt(table, 1, 0)).origin.y, kTableDefaultRowHeight);
    EXPECT_TRUE(labelTexts(table).empty());
    // The point lies in the first row. This source is also the delegate and has no
    // didSelectRowAtIndexPath, so the tap must select the row without sending that message.
    EXPECT_TRUE(device::simulateTap(table, { 10, 10 }));
    EXPECT_TRUE(isSelected(cellAt(table, 0, 0)));

    // The data source is weak: once it has gone the table has no rows to ask for.
    id going = send<id()>(bareSourceClass(), sel("new"));
    // This source is not autoreleased, so the release below drops its last reference at once. The
    // table then reads null for it and counts no sections, without a reload.
    send<void(id)>(table, sel("setDataSource:"), going);
    going->release();
    EXPECT_EQ(send<id()>(table, sel("dataSource")), nullptr);
    EXPECT_EQ(numberOfSectionsOf(table), 0);
}

TEST_F(Tables, RowsSizeToTheirLabelsUnlessTheTableOrThePageGivesAHeight)
{
    gModel.sections = { { "Shadow Opacity", "Shadow Radius", "Shadow Colour" } };
    id table = makeTable(UITableViewStylePlain, bareSourceClass());
    // Cells from cellForRow have the subtitle style and so a detail label, which the other two
    // rows leave empty.
    id detail = detailTextLabelOf(cellAt(table, 1, 0));
    setText(detail, NSStr("Spread of the inner shadow, in points, as the glass shows it on every row"));
    // Zero means no limit on lines in UIKit, so the long text can wrap and make its row taller.
    setNumberOfLines(detail, 0L);
    // makeTable has already laid the rows out, so the table must be marked again before it
    // measures the changed label.
    send<void()>(table, sel("setNeedsLayout"));
    send<void()>(table, sel("layoutIfNeeded"));

    const CGRect short0 = frameOf(cellAt(table, 0, 0));
    const CGRect tall = frameOf(cellAt(table, 1, 0));
    EXPECT_EQ(short0.size.height, kTableDefaultRowHeight) << "at least the default height";
    // Brings the label frames up to date with the row's new size before they are read.
    send<void()>(cellAt(table, 1, 0), sel("layoutIfNeeded"));
    const CGRect title = frameOf(textLabelOf(cellAt(table, 1, 0)));
    const CGRect subtitle = frameOf(detail);
    EXPECT_GT(subtitle.size.height, title.size.height) << "the subtitle wraps onto more lines";
    // A fitted row is both labels stacked, with one vertical margin above and one below. The rows
    // after it move down by the same amount.
    EXPECT_EQ(tall.size.height, title.size.height + subtitle.size.height + 2 * kTableCellVerticalMargin);
    EXPECT_EQ(tall.origin.y, short0.origin.y + short0.size.height);
    EXPECT_EQ(frameOf(cellAt(table, 2, 0)).origin.y, tall.origin.y + tall.size.height);
    EXPECT_GE(subtitle.origin.y, kTableCellVerticalMargin);
    // The 0.01 leaves room for rounding in the measured text heights.
    EXPECT_LE(subtitle.origin.y + subtitle.size.height, tall.size.height - kTableCellVerticalMargin + 0.01)
        << "the labels lie inside their row";
    // The content ends where the last row does, as there is no footer below it.
    EXPECT_EQ(send<CGSize()>(table, sel("contentSize")).height, frameOf(cellAt(table, 2, 0)).origin.y + 44);

    // A row height set on the table replaces the fitted heights, so the wrapped subtitle no longer
    // counts.
    send<void(double)>(table, sel("setRowHeight:"), 50.0);
    send<void()>(table, sel("layoutIfNeeded"));
    EXPECT_EQ(frameOf(cellAt(table, 1, 0)).size.height, 50) << "the table's own row height wins";

    // Only the full source answers heights: row 1 gets the 30 given here, and row 0 hands back the
    // table's own. The default height is therefore a floor for fitted rows, not for heights the
    // delegate gives.
    gModel.tallRowHeight = 30;
    id paged = makeTable(UITableViewStylePlain, fullSourceClass());
    EXPECT_EQ(frameOf(cellAt(paged, 1, 0)).size.height, 30) << "the page's height wins, even below the default";
    EXPECT_EQ(frameOf(cellAt(paged, 0, 0)).size.height, kTableDefaultRowHeight);
}

// Uses a cell with no table around it, so its frame is set by hand and the model globals play no
// part.
TEST(TableCells, SubtitleStackedAccessoryAtTheEdgeSelectedBackgroundWhileSelected)
{
    id cell = send<id(long, id)>(send<id()>(UITableViewCellClass(), sel("alloc")),
        sel("initWithStyle:reuseIdentifier:"), UITableViewCellStyleSubtitle, nullptr)
                  ->autorelease();
    send<void(CGRect)>(cell, sel("setFrame:"), CGRectMake(0, 0, 300, 60));
    id accessory
        = send<id(CGRect)>(send<id()>(UIViewClass(), sel("alloc")), sel("initWithFrame:"), CGRectMake(0, 0, 20, 20))
              ->autorelease();
    id background = send<id()>(send<id()>(UIViewClass(), sel("alloc")), sel("init"))->autorelease();
    setAccessoryView(cell, accessory);
    send<void(id)>(cell, sel("setSelectedBackgroundView:"), background);
    setText(textLabelOf(cell), NSStr("Title"));
    send<void()>(cell, sel("layoutIfNeeded"));

    const CGRect text = send<CGRect()>(textLabelOf(cell), sel("frame"));
    const CGRect detail = send<CGRect()>(detailTextLabelOf(cell), sel("frame"));
    EXPECT_EQ(text.origin.y + text.size.height, detail.origin.y);
    EXPECT_EQ(send<CGRect()>(accessory, sel("frame")).origin.x, 300 - kTableCellMargin - 20);
    // Centred in the height: (60 - 20) / 2 = 20.
    EXPECT_EQ(send<CGRect()>(accessory, sel("frame")).origin.y, 20);
    // The content view ends where the accessory begins, so the labels inside it cannot run under
    // the accessory.
    EXPECT_EQ(send<CGRect()>(contentViewOf(cell), sel("frame")).size.width, 300 - kTableCellMargin - 20);

    EXPECT_TRUE(send<bool()>(background, sel("isHidden")));
    setSelected(cell, true);
    EXPECT_FALSE(send<bool()>(background, sel("isHidden")));
    // Preparing for reuse deselects the cell, which hides the background again.
    send<void()>(cell, sel("prepareForReuse"));
    EXPECT_TRUE(send<bool()>(background, sel("isHidden")));

    id plain = send<id(long, id)>(send<id()>(UITableViewCellClass(), sel("alloc")),
        sel("initWithStyle:reuseIdentifier:"), UITableViewCellStyleDefault, nullptr)
                   ->autorelease();
    // The default style has no second label, so code that sets a detail text must expect null.
    EXPECT_EQ(detailTextLabelOf(plain), nullptr);
}

} // namespace
