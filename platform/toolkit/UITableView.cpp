/*
 * Lays out sections of rows inside a scroll view and turns touches into row selection. A reload
 * only marks the table; the next layout or count query loads everything at once, recycling the old
 * cells and then asking the data source for each row. That fills the row counts and one flat list
 * of cells, and index paths are translated to positions in that list and back. Layout walks the
 * sections with a running y that ends as the content height. The swipe functions are called at set
 * points of reload, layout and touch handling.
 */
#include "platform/toolkit/UITableView.h"

#include "platform/foundation/CollectionMessages.h"
#include "platform/foundation/Geometry.h"
#include "platform/foundation/NSArray.h"
#include "platform/foundation/NSDictionary.h"
#include "platform/foundation/NSIndexPath.h"
#include "platform/foundation/NSNumber.h"
#include "platform/runtime/ClassTable.h"
#include "platform/runtime/LookedUpOnce.h"
#include "platform/runtime/ObjectMessages.h"
#include "platform/runtime/WeakReference.h"
#include "platform/toolkit/ColorMessages.h"
#include "platform/toolkit/ControlMessages.h"
#include "platform/toolkit/LayerMessages.h"
#include "platform/toolkit/TableMessages.h"
#include "platform/toolkit/TextMessages.h"
#include "platform/toolkit/UILabel.h"
#include "platform/toolkit/UIScrollView.h"
#include "platform/toolkit/UITableViewCell.h"
#include "platform/toolkit/UIView.h"
#include "platform/toolkit/ViewMessages.h"
#include "platform/toolkit/internal/TableSwipeActions.h"

#include <cmath>

namespace {

// Handles found by name, which must match the strings in the table of UITableViewClass.
struct TableIvars {
    Ivar style = class_getInstanceVariable(UITableViewClass(), "_style");
    Ivar rowHeight = class_getInstanceVariable(UITableViewClass(), "_rowHeight");
    Ivar needsReload = class_getInstanceVariable(UITableViewClass(), "_needsReload");
    Ivar dataSource = class_getInstanceVariable(UITableViewClass(), "_dataSource");
    Ivar delegate = class_getInstanceVariable(UITableViewClass(), "_delegate");
    Ivar tableHeaderView = class_getInstanceVariable(UITableViewClass(), "_tableHeaderView");
    Ivar reusePool = class_getInstanceVariable(UITableViewClass(), "_reusePool");
    Ivar registeredClasses = class_getInstanceVariable(UITableViewClass(), "_registeredClasses");
    Ivar rowCounts = class_getInstanceVariable(UITableViewClass(), "_rowCounts");
    Ivar cells = class_getInstanceVariable(UITableViewClass(), "_cells");
    Ivar headerLabels = class_getInstanceVariable(UITableViewClass(), "_headerLabels");
    Ivar footerLabels = class_getInstanceVariable(UITableViewClass(), "_footerLabels");
    Ivar headerViews = class_getInstanceVariable(UITableViewClass(), "_headerViews");
    Ivar footerViews = class_getInstanceVariable(UITableViewClass(), "_footerViews");
    Ivar selectedIndexPath = class_getInstanceVariable(UITableViewClass(), "_selectedIndexPath");
    Ivar touchedCell = class_getInstanceVariable(UITableViewClass(), "_touchedCell");
};

const TableIvars& ivars() { return lookedUpOnce<TableIvars>(); }

// What shows above or below a section: the delegate's view, else a label of the data
// source's title; and the delegate's height for it.
struct Supplement {
    SEL title;
    SEL view;
    SEL height;
    // Both ivars hold dictionaries keyed by section number. A section has an entry in at most one
    // of them, since loadSupplement returns once it has stored a view.
    Ivar labels;
    Ivar views;
};

const Supplement& headerSupplement()
{
    // Made once and shared by all tables: it holds selectors and ivar handles, not the values of
    // any one table.
    static const Supplement made { SEL_("tableView:titleForHeaderInSection:"),
        SEL_("tableView:viewForHeaderInSection:"), SEL_("tableView:heightForHeaderInSection:"), ivars().headerLabels,
        ivars().headerViews };
    return made;
}

const Supplement& footerSupplement()
{
    static const Supplement made { SEL_("tableView:titleForFooterInSection:"),
        SEL_("tableView:viewForFooterInSection:"), SEL_("tableView:heightForFooterInSection:"), ivars().footerLabels,
        ivars().footerViews };
    return made;
}

id ivar(id self, Ivar which) { return object_getIvar(self, which); }
void add(id array, id object) { addObject(array, object); }
// NSNumber keys are equal by value, so a key made afresh finds the entry stored under an earlier
// one.
id sectionKey(long section) { return NSNumberWithLongLong(section); }

// Covers both a missing object and an optional method it doesn't implement, so callers can pass
// the result of delegateOf unchecked.
bool answers(id object, SEL message) { return object && respondsTo(object, message); }

// The ivar holds a weak reference object, so the table doesn't keep its data source or delegate
// alive. The target can become null between calls, so fetch it anew each time and test it.
id dataSourceOf(id self) { return weakReferenceTarget(ivar(self, ivars().dataSource)); }
id delegateOf(id self) { return weakReferenceTarget(ivar(self, ivars().delegate)); }

id initWithFrameStyle(id self, SEL, CGRect frame, long style)
{
    // Names initWithFrame: outright, because _cmd here is the longer selector with the style.
    self = sendSuper<id(CGRect)>(UITableViewClass(), self, SEL_("initWithFrame:"), frame);
    if (!self)
        return nullptr;
    object_ivarStorage<long>(self, ivars().style) = style;
    object_ivarStorage<double>(self, ivars().rowHeight) = UITableViewAutomaticDimension;
    // Set from the start, so the first layout or count query tries to load without a reload being
    // asked for.
    object_ivarStorage<bool>(self, ivars().needsReload) = true;
    // These collections are created once and later emptied, not replaced, so the rest of the code
    // uses them without a null check.
    object_setIvar(self, ivars().reusePool, NSMutableDictionaryNew());
    object_setIvar(self, ivars().registeredClasses, NSMutableDictionaryNew());
    object_setIvar(self, ivars().rowCounts, NSMutableArrayNew());
    object_setIvar(self, ivars().cells, NSMutableArrayNew());
    object_setIvar(self, ivars().headerLabels, NSMutableDictionaryNew());
    object_setIvar(self, ivars().footerLabels, NSMutableDictionaryNew());
    object_setIvar(self, ivars().headerViews, NSMutableDictionaryNew());
    object_setIvar(self, ivars().footerViews, NSMutableDictionaryNew());
    const char* background
        = style == UITableViewStyleInsetGrouped ? "secondarySystemBackgroundColor" : "systemBackgroundColor";
    send<void(id)>(self, SEL_("setBackgroundColor:"), send<id()>(objc_getClass("UIColor"), sel(background)));
    return self;
}

id initWithFrame(id self, SEL, CGRect frame)
{
    // Goes through a message, so a subclass that overrides initWithFrame:style: is initialised the
    // same way from either entry.
    return send<id(CGRect, long)>(self, SEL_("initWithFrame:style:"), frame, UITableViewStylePlain);
}

long style(id self, SEL) { return object_ivarStorage<long>(self, ivars().style); }

void reloadData(id self, SEL)
{
    // Swipe actions are closed first, while the rows they belong to are still loaded. The data
    // source is not asked anything here, so several reloads before the next layout cost a single
    // load.
    device::closeTableSwipeActions(self);
    object_ivarStorage<bool>(self, ivars().needsReload) = true;
    send<void()>(self, SEL_("setNeedsLayout"));
}

id dataSource(id self, SEL) { return dataSourceOf(self); }
void setDataSource(id self, SEL, id dataSource)
{
    object_setIvar(self, ivars().dataSource, makeWeakReference(dataSource));
    // The loaded rows came from the previous source, so they are marked stale. The same goes for a
    // new delegate, which supplies section views and row heights.
    reloadData(self);
}
id delegate(id self, SEL) { return delegateOf(self); }
void setDelegate(id self, SEL, id delegate)
{
    object_setIvar(self, ivars().delegate, makeWeakReference(delegate));
    reloadData(self);
}

// Puts the loaded cells back in the pool (those with an identifier) and out of the table,
// and drops the headers and footers.
void recycleRows(id self)
{
    id pool = ivar(self, ivars().reusePool);
    id cells = ivar(self, ivars().cells);
    for (long long index = 0; index < countOf(cells); ++index) {
        id cell = objectAtIndex(cells, index);
        // The pool maps an identifier to an array of waiting cells. A cell without an identifier
        // could not be asked for again, so it is only taken out of the table.
        if (id identifier = send<id()>(cell, SEL_("reuseIdentifier"))) {
            id waiting = objectForKey(pool, identifier);
            if (!waiting) {
                waiting = NSMutableArrayNew();
                setObjectForKey(pool, waiting, identifier);
            }
            add(waiting, cell);
        }
        send<void()>(cell, SEL_("removeFromSuperview"));
    }
    send<void()>(cells, SEL_("removeAllObjects"));
    for (Ivar views : { ivars().headerLabels, ivars().footerLabels, ivars().headerViews, ivars().footerViews }) {
        NSDictionaryForEach(ivar(self, views), [](id, id view) { send<void()>(view, SEL_("removeFromSuperview")); });
        send<void()>(ivar(self, views), SEL_("removeAllObjects"));
    }
    // With the counts emptied too, a table whose data source has gone answers zero sections.
    send<void()>(ivar(self, ivars().rowCounts), SEL_("removeAllObjects"));
    // The selected path is dropped because after a reload it may point at a different row or at
    // none.
    object_setIvar(self, ivars().selectedIndexPath, nullptr);
}

// The delegate's view for the section, or else a label of the data source's title.
void loadSupplement(id self, id dataSource, const Supplement& kind, long section)
{
    id delegate = delegateOf(self);
    // A delegate that implements the method but answers null for this section still gets the title
    // label, as control falls through to the data source.
    if (id view = answers(delegate, kind.view) ? send<id(id, long)>(delegate, kind.view, self, section) : nullptr) {
        setObjectForKey(ivar(self, kind.views), view, sectionKey(section));
        send<void(id)>(self, SEL_("addSubview:"), view);
        return;
    }
    id title = answers(dataSource, kind.title) ? send<id(id, long)>(dataSource, kind.title, self, section) : nullptr;
    if (!title)
        return;
    Ref<Object> label
        = adopt(send<id(CGRect)>(send<id()>(UILabelClass(), SEL_("alloc")), SEL_("initWithFrame:"), CGRectZero));
    setText(label, title);
    setTextColor(label, secondaryLabelColor());
    // The dictionary and the superview keep the label once the local reference is released.
    setObjectForKey(ivar(self, kind.labels), label.get(), sectionKey(section));
    send<void(id)>(self, SEL_("addSubview:"), label.get());
}

// Asks the data source for every section, title and row, and the delegate for the sections'
// views, after a reload.
void loadRowsIfNeeded(id self)
{
    // Cheap when nothing is pending, so queries and layout can call it freely.
    if (!object_ivarStorage<bool>(self, ivars().needsReload))
        return;
    // Cleared before the data source is asked, because its methods may query the table and so come
    // back here; with the flag still set the load would start over inside itself.
    object_ivarStorage<bool>(self, ivars().needsReload) = false;
    // Runs before any new cell is requested, so the old cells are already in the pool when the
    // data source dequeues.
    recycleRows(self);
    id dataSource = dataSourceOf(self);
    if (!dataSource)
        return;
    // The section count is optional and defaults to one. The row count and cell methods below are
    // sent without a check, so a data source must implement them.
    const long sections = answers(dataSource, SEL_("numberOfSectionsInTableView:"))
        ? send<long(id)>(dataSource, SEL_("numberOfSectionsInTableView:"), self)
        : 1;
    for (long section = 0; section < sections; ++section) {
        const long rows = send<long(id, long)>(dataSource, SEL_("tableView:numberOfRowsInSection:"), self, section);
        add(ivar(self, ivars().rowCounts), NSNumberWithLongLong(rows));
        loadSupplement(self, dataSource, headerSupplement(), section);
        loadSupplement(self, dataSource, footerSupplement(), section);
        for (long row = 0; row < rows; ++row) {
            id cell = send<id(id, id)>(
                dataSource, SEL_("tableView:cellForRowAtIndexPath:"), self, NSIndexPathMake(row, section));
            // Holds the cell while it is added. For a null answer a blank default cell takes its
            // place, which keeps the flat list the same length as the row counts add up to; all
            // position arithmetic depends on that.
            Ref<Object> kept(cell);
            if (!cell)
                kept = adopt(send<id(long, id)>(send<id()>(UITableViewCellClass(), SEL_("alloc")),
                    SEL_("initWithStyle:reuseIdentifier:"), UITableViewCellStyleDefault, nullptr));
            add(ivar(self, ivars().cells), kept.get());
            send<void(id)>(self, SEL_("addSubview:"), kept.get());
        }
    }
}

long numberOfSections(id self, SEL)
{
    // Loads first, so a count asked for right after reloadData is already the new one.
    loadRowsIfNeeded(self);
    return static_cast<long>(countOf(ivar(self, ivars().rowCounts)));
}

long numberOfRowsInSection(id self, SEL, long section)
{
    // Answers zero for a section out of range. flatIndex depends on this: with zero rows, its row
    // check rejects a bad section as well.
    if (section < 0 || section >= numberOfSectionsOf(self))
        return 0;
    return integerValueOf(objectAtIndex(ivar(self, ivars().rowCounts), section));
}

// The position of a row among all loaded cells, or -1 when the table has no such row.
long long flatIndex(id self, id indexPath)
{
    // Null is accepted because selectRow passes the stored selection, which is null when no row is
    // selected.
    if (!indexPath)
        return -1;
    const long section = sectionOf(indexPath);
    const long row = rowOf(indexPath);
    if (row < 0 || row >= numberOfRowsInSection(self, section))
        return -1;
    // Adds the rows of the earlier sections. With sections of 3, 2 and 4 rows, row 1 of section 2
    // is at 1 + 3 + 2 = 6.
    long long index = row;
    for (long before = 0; before < section; ++before)
        index += numberOfRowsInSection(self, before);
    return index;
}

id cellForRowAtIndexPath(id self, SEL, id indexPath)
{
    const long long index = flatIndex(self, indexPath);
    return index < 0 ? nullptr : objectAtIndex(ivar(self, ivars().cells), index);
}

id indexPathForCell(id self, SEL, id cell)
{
    // Asked for before the cell is searched, so that a pending reload is done first and the search
    // runs over the current list.
    const long sections = numberOfSectionsOf(self);
    const long long index = send<long long(id)>(ivar(self, ivars().cells), SEL_("indexOfObject:"), cell);
    long long first = 0;
    for (long section = 0; section < sections && index != NSNotFound; ++section) {
        const long rows = numberOfRowsInSection(self, section);
        // Undoes flatIndex. With 3, 2 and 4 rows, position 6 is not below 3 or 5 but is below 9,
        // so it is row 6 - 5 = 1 of section 2. An empty section adds nothing and can't match.
        if (index < first + rows)
            return NSIndexPathMake(static_cast<long>(index - first), section);
        first += rows;
    }
    return nullptr;
}

id visibleCells(id self, SEL)
{
    loadRowsIfNeeded(self);
    // A copy, so the caller can walk it while a reload empties the table's own list. It holds all
    // loaded cells, including those scrolled out of sight.
    return send<id()>(ivar(self, ivars().cells), SEL_("copy"))->autorelease();
}

void registerClass(id self, SEL, id cls, id identifier)
{
    setObjectForKey(ivar(self, ivars().registeredClasses), cls, identifier);
}

id dequeueReusableCell(id self, SEL, id identifier)
{
    if (!identifier)
        return nullptr;
    if (id waiting = objectForKey(ivar(self, ivars().reusePool), identifier); waiting && countOf(waiting) > 0) {
        // Retained before it leaves the waiting array, which may hold the last reference to it.
        // Taking the last cell means no others have to shift.
        id cell = lastObjectOf(waiting)->retain()->autorelease();
        send<void(long long)>(waiting, SEL_("removeObjectAtIndex:"), countOf(waiting) - 1);
        // Sent only to cells from the pool; a newly made cell below has no earlier content to
        // clear.
        send<void()>(cell, SEL_("prepareForReuse"));
        return cell;
    }
    id cls = objectForKey(ivar(self, ivars().registeredClasses), identifier);
    // With nothing waiting and no class registered the answer is null, and the caller must make
    // its own cell.
    if (!cls)
        return nullptr;
    return send<id(long, id)>(
        send<id()>(cls, SEL_("alloc")), SEL_("initWithStyle:reuseIdentifier:"), UITableViewCellStyleDefault, identifier)
        ->autorelease();
}

id dequeueReusableCellForIndexPath(id self, SEL, id identifier, id)
{
    // The index path plays no part in the choice. The message send lets an override of the shorter
    // form serve both.
    return send<id(id)>(self, SEL_("dequeueReusableCellWithIdentifier:"), identifier);
}

id tableHeaderView(id self, SEL) { return ivar(self, ivars().tableHeaderView); }
void setTableHeaderView(id self, SEL, id view)
{
    id previous = ivar(self, ivars().tableHeaderView);
    // Setting the view already in place, or null when there is none, changes nothing and requests
    // no layout.
    if (previous == view)
        return;
    if (previous)
        send<void()>(previous, SEL_("removeFromSuperview"));
    object_setIvar(self, ivars().tableHeaderView, view);
    if (view)
        send<void(id)>(self, SEL_("addSubview:"), view);
    send<void()>(self, SEL_("setNeedsLayout"));
}

double rowHeight(id self, SEL) { return object_ivarStorage<double>(self, ivars().rowHeight); }
void setRowHeight(id self, SEL, double height)
{
    object_ivarStorage<double>(self, ivars().rowHeight) = height;
    // Heights are worked out at layout, so the loaded cells are kept and no reload is needed.
    send<void()>(self, SEL_("setNeedsLayout"));
}

id indexPathForSelectedRow(id self, SEL) { return ivar(self, ivars().selectedIndexPath); }

void selectRow(id self, SEL, id indexPath, bool animated, long)
{
    // The old row is turned off before the new one is turned on, so selecting the same row again
    // leaves it selected.
    if (id previous = cellForRowAtIndexPath(self, ivar(self, ivars().selectedIndexPath)))
        setSelectedAnimated(previous, false, animated);
    id cell = cellForRowAtIndexPath(self, indexPath);
    // A path with no row clears the selection instead of storing a path that leads nowhere. The
    // delegate is not told here; touchesEnded does that for a tap.
    object_setIvar(self, ivars().selectedIndexPath, cell ? indexPath : nullptr);
    if (cell)
        setSelectedAnimated(cell, true, animated);
}

void deselectRow(id self, SEL, id indexPath, bool animated)
{
    if (id cell = cellForRowAtIndexPath(self, indexPath))
        setSelectedAnimated(cell, false, animated);
    id selected = ivar(self, ivars().selectedIndexPath);
    // Compared by value, since the caller's path is often another object for the same row.
    // Deselecting some other row leaves the recorded selection alone.
    if (selected && isEqual(selected, indexPath))
        object_setIvar(self, ivars().selectedIndexPath, nullptr);
}

// The delegate's height for the row; else the table's row height; else, for the automatic
// dimension (or a height that is no number), the height the cell asks for at the row's width.
double heightOfRow(id self, id cell, id indexPath, double width)
{
    id delegate = delegateOf(self);
    double height = send<double()>(self, SEL_("rowHeight"));
    if (answers(delegate, SEL_("tableView:heightForRowAtIndexPath:")))
        height = send<double(id, id)>(delegate, SEL_("tableView:heightForRowAtIndexPath:"), self, indexPath);
    // The delegate's answer has already replaced the table's height. If rowHeight is 44 and the
    // delegate answers NaN, the cell's own height is used, not 44. A negative height is passed
    // over in the same way.
    if (std::isfinite(height) && height >= 0)
        return height;
    return sizeThatFits(cell, CGSizeMake(width, 0)).height;
}

// Rounds a section's ends: its first row's top corners and its last row's bottom ones.
void roundSectionEnds(id cell, long row, long rows)
{
    // Core Animation's corner mask, with bits 1 and 2 for the top and 4 and 8 for the bottom. In a
    // section of three rows the masks are 3, 0 and 12; a single row gets both pairs, 15.
    unsigned long corners = 0;
    if (row == 0)
        corners |= 1 | 2;
    if (row == rows - 1)
        corners |= 4 | 8;
    id layer = send<id()>(cell, SEL_("layer"));
    // Middle rows are set back to zero explicitly, because a reused cell may still carry the
    // radius from its last place.
    send<void(double)>(layer, SEL_("setCornerRadius:"), corners ? kTableSectionCornerRadius : 0.0);
    setMaskedCorners(layer, corners);
}

// Places a section's header or footer at `y` and moves `y` past it: a view across the
// table, a title label inset like the rows' text. Its height is the delegate's; without one
// (or for the automatic dimension, or a height that is no number) a title's height when
// there is a view or title, and none when there is neither.
void placeSupplement(id self, const Supplement& kind, long section, double x, double width, double& y)
{
    id view = objectForKey(ivar(self, kind.views), sectionKey(section));
    id label = objectForKey(ivar(self, kind.labels), sectionKey(section));
    double height = view || label ? kTableTitleHeight : 0;
    id delegate = delegateOf(self);
    if (answers(delegate, kind.height)) {
        const double asked = send<double(id, long)>(delegate, kind.height, self, section);
        // Applies even with no view or label, so a delegate can open an empty gap: an answer of 20
        // moves y by 20 with nothing placed. An answer of zero is kept too, and collapses a title.
        if (std::isfinite(asked) && asked >= 0)
            height = asked;
    }
    if (view)
        send<void(CGRect)>(
            view, SEL_("setFrame:"), CGRectMake(0, y, send<CGRect()>(self, SEL_("bounds")).size.width, height));
    else if (label)
        send<void(CGRect)>(label, SEL_("setFrame:"),
            CGRectMake(x + kTableInsetGroupedMargin, y, width - 2 * kTableInsetGroupedMargin, height));
    y += height;
}

void layoutSubviews(id self, SEL _cmd)
{
    sendSuper<void()>(UITableViewClass(), self, _cmd);
    // Must come before the rest, which reads the cells and counts that a load replaces.
    loadRowsIfNeeded(self);
    const CGRect bounds = send<CGRect()>(self, SEL_("bounds"));
    double y = 0;
    if (id header = ivar(self, ivars().tableHeaderView)) {
        // Keeps the height the header view already has and stretches only its width to the table.
        const double height = send<CGRect()>(header, SEL_("frame")).size.height;
        send<void(CGRect)>(header, SEL_("setFrame:"), CGRectMake(0, 0, bounds.size.width, height));
        y += height;
    }
    const bool inset = send<long()>(self, SEL_("style")) == UITableViewStyleInsetGrouped;
    const double x = inset ? kTableInsetGroupedMargin : 0;
    const double width = bounds.size.width - 2 * x;
    id cells = ivar(self, ivars().cells);
    // Runs on across sections without being reset, since the cells lie in one list in the order
    // flatIndex assumes.
    long long index = 0;
    const long sections = numberOfSectionsOf(self);
    for (long section = 0; section < sections; ++section) {
        // The gap comes before every section in this style, including the first.
        if (inset)
            y += kTableSectionGap;
        placeSupplement(self, headerSupplement(), section, x, width, y);
        const long rows = numberOfRowsInSection(self, section);
        for (long row = 0; row < rows; ++row, ++index) {
            id cell = objectAtIndex(cells, index);
            const double height = heightOfRow(self, cell, NSIndexPathMake(row, section), width);
            send<void(CGRect)>(cell, SEL_("setFrame:"), CGRectMake(x, y, width, height));
            if (inset)
                roundSectionEnds(cell, row, rows);
            y += height;
        }
        placeSupplement(self, footerSupplement(), section, x, width, y);
    }
    // The final y is the total height of the content. The width equals the bounds, so the content
    // is no wider than the table.
    send<void(CGSize)>(self, SEL_("setContentSize:"), CGSizeMake(bounds.size.width, y));
    // Comes last, after the loop above has given the rows their frames again.
    device::layoutTableSwipeActions(self);
}

bool contains(CGRect rect, CGPoint point)
{
    // The right and bottom edges are excluded, so a point on a shared border belongs to one row
    // only: with rows at 0 to 44 and 44 to 88, y = 44 is in the second.
    return point.x >= rect.origin.x && point.x < rect.origin.x + rect.size.width && point.y >= rect.origin.y
        && point.y < rect.origin.y + rect.size.height;
}

CGPoint touchPoint(id self, id touches)
{
    id touch = firstObjectOf(allObjectsOf(touches));
    // Measured in the table's own coordinates, the same ones the cells' frames use, so scrolling
    // needs no correction.
    return send<CGPoint(id)>(touch, SEL_("locationInView:"), self);
}

// The loaded cell under the touch, or none.
id touchedCell(id self, id touches)
{
    const CGPoint point = touchPoint(self, touches);
    id cells = ivar(self, ivars().cells);
    // Walks all loaded cells and takes the first match. A point on a header, a footer or a gap
    // between sections matches none.
    for (long long index = 0; index < countOf(cells); ++index) {
        id cell = objectAtIndex(cells, index);
        if (contains(send<CGRect()>(cell, SEL_("frame")), point))
            return cell;
    }
    return nullptr;
}

void endTouch(id self)
{
    // With no touched cell there is nothing to unhighlight, so this can be called more than once
    // for the same touch.
    if (id cell = ivar(self, ivars().touchedCell))
        setHighlighted(cell, false);
    object_setIvar(self, ivars().touchedCell, nullptr);
}

void touchesBegan(id self, SEL _cmd, id touches, id event)
{
    sendSuper<void(id, id)>(UITableViewClass(), self, _cmd, touches, event);
    // Drops whatever an earlier touch left behind, so at most one cell is recorded as touched.
    endTouch(self);
    id cell = touchedCell(self, touches);
    // The swipe code gets the first say. When it claims the touch, no cell is recorded, and
    // touchesEnded then has nothing to select.
    if (device::tableSwipeTouchBegan(self, cell, touchPoint(self, touches)))
        return;
    object_setIvar(self, ivars().touchedCell, cell);
    if (cell)
        setHighlighted(cell, true);
}

bool dragging(id self) { return send<bool()>(self, SEL_("isDragging")); }

// A touch that has become a swipe or a drag of the content no longer highlights or selects
// its row; a drag never swipes.
void touchesMoved(id self, SEL _cmd, id touches, id event)
{
    // When the swipe takes the move, the superclass is not told of it, so the scroll view gets no
    // chance to scroll for that move.
    if (!dragging(self) && device::tableSwipeTouchMoved(self, touchPoint(self, touches))) {
        endTouch(self);
        return;
    }
    sendSuper<void(id, id)>(UITableViewClass(), self, _cmd, touches, event);
    // Asked again because the superclass may have begun a drag in the call just above.
    if (dragging(self))
        endTouch(self);
}

void touchesEnded(id self, SEL _cmd, id touches, id event)
{
    sendSuper<void(id, id)>(UITableViewClass(), self, _cmd, touches, event);
    device::tableSwipeTouchEnded(self, false);
    // Taken before endTouch clears the ivar, and held so that the cell outlives it for the
    // comparison below.
    Ref<Object> began(ivar(self, ivars().touchedCell));
    endTouch(self);
    id cell = touchedCell(self, touches);
    // Selects only if the finger lifts over the row it went down on. After a swipe or drag the
    // recorded cell is null, so this returns there too.
    if (!cell || cell != began.get())
        return;
    id indexPath = send<id(id)>(self, SEL_("indexPathForCell:"), cell);
    // The selection is made before the delegate is told, so a delegate that asks for the selected
    // row gets this one.
    send<void(id, bool, long)>(self, SEL_("selectRowAtIndexPath:animated:scrollPosition:"), indexPath, false, 0L);
    id delegate = delegateOf(self);
    if (answers(delegate, SEL_("tableView:didSelectRowAtIndexPath:")))
        send<void(id, id)>(delegate, SEL_("tableView:didSelectRowAtIndexPath:"), self, indexPath);
}

void touchesCancelled(id self, SEL _cmd, id touches, id event)
{
    sendSuper<void(id, id)>(UITableViewClass(), self, _cmd, touches, event);
    // Passes true where touchesEnded passes false, which tells the swipe code that the touch was
    // cancelled. The highlight goes and nothing is selected.
    device::tableSwipeTouchEnded(self, true);
    endTouch(self);
}

} // namespace

Class UITableViewClass()
{
    // Built on the first call and reused. A new ivar needs an entry here and, if this code is to
    // reach it, a handle of the same name in TableIvars.
    static Class cls = defineClass({
        .name = "UITableView",
        .superclass = UIScrollViewClass(),
        .ivars = {
            scalarIvar<long>("_style"),
            scalarIvar<double>("_rowHeight"),
            scalarIvar<bool>("_needsReload"),
            objectIvar("_dataSource"),
            objectIvar("_delegate"),
            objectIvar("_tableHeaderView"),
            objectIvar("_reusePool"),
            objectIvar("_registeredClasses"),
            objectIvar("_rowCounts"),
            objectIvar("_cells"),
            objectIvar("_headerLabels"),
            objectIvar("_footerLabels"),
            objectIvar("_headerViews"),
            objectIvar("_footerViews"),
            objectIvar("_selectedIndexPath"),
            objectIvar("_touchedCell"),
            objectIvar("_swipeActions"),
        },
        .methods = {
            { "initWithFrame:style:", initWithFrameStyle },
            { "initWithFrame:", initWithFrame },
            { "style", style },
            { "dataSource", dataSource },
            { "setDataSource:", setDataSource },
            { "delegate", delegate },
            { "setDelegate:", setDelegate },
            { "reloadData", reloadData },
            { "numberOfSections", numberOfSections },
            { "numberOfRowsInSection:", numberOfRowsInSection },
            { "cellForRowAtIndexPath:", cellForRowAtIndexPath },
            { "indexPathForCell:", indexPathForCell },
            { "visibleCells", visibleCells },
            { "registerClass:forCellReuseIdentifier:", registerClass },
            { "dequeueReusableCellWithIdentifier:", dequeueReusableCell },
            { "dequeueReusableCellWithIdentifier:forIndexPath:", dequeueReusableCellForIndexPath },
            { "tableHeaderView", tableHeaderView },
            { "setTableHeaderView:", setTableHeaderView },
            { "rowHeight", rowHeight },
            { "setRowHeight:", setRowHeight },
            { "indexPathForSelectedRow", indexPathForSelectedRow },
            { "selectRowAtIndexPath:animated:scrollPosition:", selectRow },
            { "deselectRowAtIndexPath:animated:", deselectRow },
            { "layoutSubviews", layoutSubviews },
            { "touchesBegan:withEvent:", touchesBegan },
            { "touchesMoved:withEvent:", touchesMoved },
            { "touchesEnded:withEvent:", touchesEnded },
            { "touchesCancelled:withEvent:", touchesCancelled },
        },
    });
    return cls;
}
