/*
 * Presents a flat list of specifiers as a table with sections. Section counts, row counts, titles
 * and cells are each worked out by running `groupsOf` over the current list, so no section index
 * has to be kept in step with changes to it. `cellForRow` turns a specifier into a cell, and a tap
 * leads either to the specifier's action or to a pushed detail page. The plain `specifiers` only
 * returns its ivar, so an override or setSpecifiers: has to supply the list.
 */
#include "platform/preferences/PSListController.h"

#include "platform/foundation/CollectionMessages.h"
#include "platform/foundation/Geometry.h"
#include "platform/foundation/NSArray.h"
#include "platform/foundation/NSBundle.h"
#include "platform/foundation/NSNumber.h"
#include "platform/foundation/NSString.h"
#include "platform/foundation/SystemLog.h"
#include "platform/preferences/PSSpecifier.h"
#include "platform/preferences/PSSwitchTableCell.h"
#include "platform/preferences/PSTableCell.h"
#include "platform/preferences/SpecifierMessages.h"
#include "platform/preferences/internal/CheckedSend.h"
#include "platform/preferences/internal/PlistAction.h"
#include "platform/preferences/internal/PreferenceValues.h"
#include "platform/preferences/internal/SpecifierPlist.h"
#include "platform/runtime/ClassTable.h"
#include "platform/runtime/LookedUpOnce.h"
#include "platform/toolkit/ControllerMessages.h"
#include "platform/toolkit/TableMessages.h"
#include "platform/toolkit/UIScreen.h"
#include "platform/toolkit/UITableView.h"
#include "platform/toolkit/UIViewController.h"
#include "platform/toolkit/ViewMessages.h"

#include <string>
#include <vector>

namespace {

struct Ivars {
    Ivar specifiers = class_getInstanceVariable(PSListControllerClass(), "_specifiers");
    Ivar table = class_getInstanceVariable(PSListControllerClass(), "_table");
    Ivar specifier = class_getInstanceVariable(PSListControllerClass(), "_specifier");
};

const Ivars& ivars() { return lookedUpOnce<Ivars>(); }

void log(const std::string& line) { device::systemLog("PSListController: " + line); }

// One section: its group specifier (none for the rows before the first group) and the range
// of its rows in the specifier list.
struct Group {
    // Not owned: it is good only as long as the list it came from.
    id header;
    long long first;
    long long rows;
};

// Hands back the list it read, so that callers index the same one the ranges describe. For [row A,
// group G, row B, row C] the result is {none, 0, 1} and {G, 2, 2}.
std::vector<Group> groupsOf(id self, id& list)
{
    list = specifiersOf(self);
    std::vector<Group> groups;
    if (!isNSArray(list))
        return groups;
    const long long count = countOf(list);
    for (long long index = 0; index < count; ++index) {
        id specifier = objectAtIndex(list, index);
        // A group specifier opens a section and is not a row itself. When another group follows at
        // once, its section stays with 0 rows.
        if (send<long()>(specifier, SEL_("cellType")) == PSGroupCell)
            groups.push_back({ specifier, index + 1, 0 });
        else if (groups.empty())
            groups.push_back({ nullptr, index, 1 });
        else
            ++groups.back().rows;
    }
    return groups;
}

id groupHeader(id self, long section)
{
    id list = nullptr;
    const std::vector<Group> groups = groupsOf(self, list);
    // None has two meanings here: the section is out of range, or it holds the rows before the
    // first group.
    return section >= 0 && section < static_cast<long>(groups.size()) ? groups[section].header : nullptr;
}

id specifiers(id self, SEL) { return object_getIvar(self, ivars().specifiers); }
void setSpecifiers(id self, SEL, id list)
{
    object_setIvar(self, ivars().specifiers, list);
    reloadData(object_getIvar(self, ivars().table));
}

void reloadSpecifiers(id self, SEL)
{
    // Emptied before the list is asked for, so that an override which builds its list when the
    // ivar is empty builds it afresh. The table reloads last, once the new list is there.
    object_setIvar(self, ivars().specifiers, nullptr);
    specifiersOf(self);
    reloadData(object_getIvar(self, ivars().table));
}

// Goes by the object's actual class, so a subclass that lives in another bundle loads its property
// lists from there.
id bundle(id self, SEL) { return send<id(Class)>(NSBundleClass(), SEL_("bundleForClass:"), object_getClass(self)); }

id loadSpecifiersFromPlist(id self, SEL, id name, id target)
{
    const std::string file = std::string(NSStringView(name)) + ".plist";
    id folder = send<id()>(send<id()>(self, SEL_("bundle")), SEL_("bundlePath"));
    if (!folder) {
        log(file + ": no specifiers (" + class_getName(object_getClass(self)) + " has no bundle)");
        // An empty list rather than none, so the caller still gets an array it can add to.
        return NSMutableArrayNew();
    }
    return device::specifiersFromPlist(std::string(NSStringView(folder)) + "/" + file, target);
}

id specifierAtIndexPath(id self, SEL, id indexPath)
{
    if (!indexPath)
        return nullptr;
    id list = nullptr;
    const std::vector<Group> groups = groupsOf(self, list);
    const long section = sectionOf(indexPath);
    const long row = rowOf(indexPath);
    // The row is checked against its own section, not the whole list: with [row A, group G, row
    // B], section 0 row 1 would otherwise reach G, which is not a row.
    if (section < 0 || section >= static_cast<long>(groups.size()) || row < 0 || row >= groups[section].rows)
        return nullptr;
    return objectAtIndex(list, groups[section].first + row);
}

long numberOfGroups(id self, SEL)
{
    id list = nullptr;
    return static_cast<long>(groupsOf(self, list).size());
}

// Asked by message, so a subclass that overrides `numberOfGroups` changes the table's section
// count too.
long numberOfSections(id self, SEL, id) { return send<long()>(self, SEL_("numberOfGroups")); }

long numberOfRows(id self, SEL, id, long section)
{
    id list = nullptr;
    const std::vector<Group> groups = groupsOf(self, list);
    return section >= 0 && section < static_cast<long>(groups.size()) ? static_cast<long>(groups[section].rows) : 0;
}

id titleForHeader(id self, SEL, id, long section) { return send<id()>(groupHeader(self, section), SEL_("name")); }

id titleForFooter(id self, SEL, id, long section)
{
    id footer = propertyForKey(groupHeader(self, section), NSStr("footerText"));
    // The property can hold a value of any kind; one that is not text gives no footer.
    return isNSString(footer) ? footer : nullptr;
}

Class cellClassFor(id specifier)
{
    // A class named by the specifier wins over its cell type, so a switch row can still bring its
    // own cell.
    if (Class given = send<Class()>(specifier, SEL_("cellClass")))
        return given;
    return send<long()>(specifier, SEL_("cellType")) == PSSwitchCell ? PSSwitchTableCellClass() : PSTableCellClass();
}

id cellForRow(id self, SEL, id tableView, id indexPath)
{
    id specifier = specifierAtIndexPath(self, indexPath);
    if (!specifier)
        return nullptr;
    Class cls = cellClassFor(specifier);
    // Reuse goes by class name, so a cell taken from the queue has the class this row needs, and
    // rows of one class share cells.
    id identifier = NSStr(class_getName(cls));
    id cell = send<id(id)>(tableView, SEL_("dequeueReusableCellWithIdentifier:"), identifier);
    if (cell) {
        // A reused cell still carries the specifier of the row it showed before.
        setSpecifier(cell, specifier);
    } else {
        cell = send<id(long, id, id)>(send<id()>(cls, SEL_("alloc")), SEL_("initWithStyle:reuseIdentifier:specifier:"),
            0L, identifier, specifier);
        // A cell made here is owned by this method, unlike a dequeued one; autoreleasing it lets
        // both be returned the same way.
        objc_autorelease(cell);
    }
    refreshCellContentsWithSpecifier(cell, specifier);
    id enabled = propertyForKey(specifier, NSStr("enabled"));
    // Only a number that reads as false disables the row; a missing or other value leaves it
    // enabled. It is sent every time because a reused cell may have been disabled for its earlier
    // row.
    send<void(bool)>(cell, SEL_("setCellEnabled:"), !isNSNumber(enabled) || boolValueOf(enabled));
    return cell;
}

void performButtonAction(id specifier)
{
    device::sendPlistAction(send<id()>(specifier, SEL_("target")), send<SEL()>(specifier, SEL_("action")), specifier);
}

void pushDetail(id self, id specifier, Class detail)
{
    Ref<Object> page = adopt(send<id()>(send<id()>(detail, SEL_("alloc")), SEL_("init")));
    // The specifier is handed over only if the page takes setSpecifier: in this shape, so a
    // controller without it can serve as a detail page too.
    if (device::answersInShape<void(id)>(page, SEL_("setSpecifier:")))
        setSpecifier(page, specifier);
    id navigation = navigationControllerOf(self);
    // The page is already made at this point; on this return it is released with `page`.
    if (!navigation) {
        log(std::string("no navigation controller to show ") + class_getName(detail));
        return;
    }
    pushViewController(navigation, page.get(), true);
}

void didSelectRow(id self, SEL, id tableView, id indexPath)
{
    // Comes before the specifier is looked up, so the selection clears even on a row that does
    // nothing.
    deselectRow(tableView, indexPath, true);
    id specifier = specifierAtIndexPath(self, indexPath);
    if (!specifier)
        return;
    const Ref<Object> kept(specifier); // a button's action may reload the list
    // The button type is tested first, so a button that also names a detail controller sends its
    // action and pushes nothing.
    if (send<long()>(specifier, SEL_("cellType")) == PSButtonCell)
        performButtonAction(specifier);
    else if (Class detail = send<Class()>(specifier, SEL_("detailControllerClass")))
        pushDetail(self, specifier, detail);
}

long tableViewStyle(id, SEL) { return UITableViewStylePlain; }
id table(id self, SEL) { return object_getIvar(self, ivars().table); }
id specifier(id self, SEL) { return object_getIvar(self, ivars().specifier); }
void setSpecifier(id self, SEL, id specifier) { object_setIvar(self, ivars().specifier, specifier); }

void loadView(id self, SEL)
{
    const CGRect screen = send<CGRect()>(mainScreen(), SEL_("bounds"));
    // The style is asked for by message and given once, as the table is made, so a subclass
    // chooses it by overriding `tableViewStyle`.
    Ref<Object> table = adopt(send<id(CGRect, long)>(send<id()>(UITableViewClass(), SEL_("alloc")),
        SEL_("initWithFrame:style:"), screen, send<long()>(self, SEL_("tableViewStyle"))));
    object_setIvar(self, ivars().table, table);
    send<void(id)>(table, SEL_("setDataSource:"), self);
    send<void(id)>(table, SEL_("setDelegate:"), self);
    setView(self, table.get());
}

} // namespace

Class PSListControllerClass()
{
    // Made once, on the first call. The ivar names must match the texts `Ivars` looks up, since a
    // lookup by any other name finds no ivar.
    static Class cls = defineClass({
        .name = "PSListController",
        .superclass = UIViewControllerClass(),
        .ivars = { objectIvar("_specifiers"), objectIvar("_table"), objectIvar("_specifier") },
        .methods = {
            { "specifiers", specifiers },
            { "setSpecifiers:", setSpecifiers },
            { "reloadSpecifiers", reloadSpecifiers },
            { "bundle", bundle },
            { "loadSpecifiersFromPlistName:target:", loadSpecifiersFromPlist },
            { "specifierAtIndexPath:", specifierAtIndexPath },
            { "numberOfGroups", numberOfGroups },
            { "numberOfSectionsInTableView:", numberOfSections },
            { "tableView:numberOfRowsInSection:", numberOfRows },
            { "tableView:titleForHeaderInSection:", titleForHeader },
            { "tableView:titleForFooterInSection:", titleForFooter },
            { "tableView:cellForRowAtIndexPath:", cellForRow },
            { "tableView:didSelectRowAtIndexPath:", didSelectRow },
            { "tableViewStyle", tableViewStyle },
            { "table", table },
            { "specifier", specifier },
            { "setSpecifier:", setSpecifier },
            { "loadView", loadView },
        },
        .shared = { device::preferenceValueMembers() },
    });
    return cls;
}
