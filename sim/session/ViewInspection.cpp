/*
 * Finds a view by name or by point, takes its entry from a fresh dump, and reshapes that entry for
 * display. What lies below the view is reduced to a flat list of changes made by replacements on
 * the view's class chain, and the nested subviews and sublayers are then dropped. The table
 * printer relies on fields added during that reshaping, so it takes the reshaped entry and not a
 * raw one from the dump.
 */
#include "sim/session/ViewInspection.h"

#include "sim/dump/TreeDump.h"

#include "platform/foundation/NSArray.h"
#include "platform/runtime/Object.h"
#include "platform/toolkit/LayoutPass.h"
#include "platform/toolkit/ViewMessages.h"

#include <algorithm>

#include <nlohmann/json.hpp>

namespace sim {

namespace {

using nlohmann::json;

// The right and bottom edges are outside: a rect from 0 with width 10 holds 0 and 9.5 but not 10.
// Neighbours thus never both claim a shared edge, and an empty rect holds nothing.
bool contains(const CGRect& rect, CGPoint point)
{
    return point.x >= rect.origin.x && point.y >= rect.origin.y && point.x < rect.origin.x + rect.size.width
        && point.y < rect.origin.y + rect.size.height;
}

// Looks at this view alone; deepestUnder covers the ancestors by stopping at the first one that is
// not shown.
bool isShown(id view) { return !send<bool()>(view, SEL_("hidden")) && alphaOf(view) > 0; }

// Later subviews lie in front, so they are searched first.
id deepestUnder(id view, CGPoint inWindow)
{
    // A miss here ends the search of the whole branch, so a subview reaching outside its parent's
    // frame is not found there.
    if (!isShown(view) || !contains(TargetFinder::frameInWindow(view), inWindow))
        return nullptr;
    const std::vector<id> subviews = NSArrayObjects(send<id()>(view, SEL_("subviews")));
    for (auto subview = subviews.rbegin(); subview != subviews.rend(); ++subview) {
        if (id hit = deepestUnder(*subview, inWindow))
            return hit;
    }
    // No subview holds the point, so this view is the deepest one.
    return view;
}

// The answer points into the tree passed in and is valid only as long as that tree is.
const json* entryWithId(const json& view, const std::string& identifier)
{
    if (view.value("id", std::string()) == identifier)
        return &view;
    if (view.contains("subviews")) {
        for (const json& subview : view.at("subviews")) {
            if (const json* found = entryWithId(subview, identifier))
                return found;
        }
    }
    return nullptr;
}

// Strings go out bare, since dump() would put them in quotes; other values are written as JSON.
std::string cell(const json& value) { return value.is_string() ? value.get<std::string>() : value.dump(); }

// The class a hook replaces a method of: "-[SBDockView layoutSubviews]" -> "SBDockView".
std::string hookClass(const std::string& hook)
{
    // In "-[SBDockView layoutSubviews]" the space is at 12, so the 10 characters from index 2 are
    // taken.
    const size_t space = hook.find(' ');
    return hook.size() > 2 && space != std::string::npos ? hook.substr(2, space - 2) : std::string();
}

// Names of the view's class and its superclasses: a replacement of any of their methods ran on it.
std::vector<std::string> classChain(id view)
{
    // Goes from the view's own class up to the root, so a hook on a superclass's method counts as
    // the view's too.
    std::vector<std::string> names;
    for (Class cls = object_getClass(view); cls; cls = class_getSuperclass(cls))
        names.emplace_back(class_getName(cls));
    return names;
}

// The views and layers below `entry` that replacements of `classes` added or changed, each
// with only those replacements' rows: what a view's replacements did inside it.
void collectChangedInside(const json& entry, const std::vector<std::string>& classes, json& found)
{
    const auto ours = [&](const std::string& hook) {
        return std::find(classes.begin(), classes.end(), hookClass(hook)) != classes.end();
    };
    json rows = json::array();
    for (const json& change : entry.value("changedBy", json::array())) {
        if (ours(change.at("hook").get<std::string>()))
            rows.push_back(change);
    }
    const std::string adder = entry.value("addedBy", std::string());
    // An entry that was only added is kept with an empty `changedBy`, which the table printer can
    // still read.
    if (!rows.empty() || ours(adder)) {
        json inside { { "id", entry.at("id") }, { "class", entry.at("class") }, { "changedBy", std::move(rows) } };
        if (ours(adder))
            inside["addedBy"] = adder;
        found.push_back(std::move(inside));
    }
    // Children are visited even when the entry itself was left out, so a change deep under
    // untouched views is still found. The results form one flat list, parents first.
    for (const char* children : { "subviews", "sublayers" }) {
        for (const json& child : entry.value(children, json::array()))
            collectChangedInside(child, classes, found);
    }
}

// Below a view: its own layer's sublayers, then its subviews and all below them.
json changedInside(const json& view, const std::vector<std::string>& classes)
{
    json found = json::array();
    // The layer itself is not tested, only what is below it.
    if (view.contains("layer")) {
        for (const json& sublayer : view.at("layer").value("sublayers", json::array()))
            collectChangedInside(sublayer, classes, found);
    }
    for (const json& subview : view.value("subviews", json::array()))
        collectChangedInside(subview, classes, found);
    return found;
}

// One line per change: the hook, the property, then the value before and after.
void appendRows(std::string& table, const json& changes, const char* indent)
{
    for (const json& change : changes) {
        table += indent + cell(change.at("hook")) + " \u2192 " + cell(change.at("property")) + ": "
            + cell(change.at("before")) + " \u2192 " + cell(change.at("value")) + "\n";
    }
}

} // namespace

id deepestViewAt(const std::vector<id>& frontToBack, CGPoint point)
{
    for (id window : frontToBack) {
        // The point is on the screen while views are tested in window coordinates: in a window at
        // (0, 100), the screen point (20, 130) becomes (20, 30).
        const CGRect frame = send<CGRect()>(window, SEL_("frame"));
        // The window itself can be the hit, so a shown window holding the point ends the search
        // even with no subview there.
        if (id hit = deepestUnder(window, { point.x - frame.origin.x, point.y - frame.origin.y }))
            return hit;
    }
    return nullptr;
}

json inspectTarget(const TargetFinder& finder, const std::string& target)
{
    id view = nullptr;
    // Points are hit-tested here and not given to the finder, which counts only what a finger
    // could touch.
    if (const std::optional<CGPoint> point = parsePoint(target)) {
        view = deepestViewAt(finder.frontToBack(), *point);
        if (!view)
            throw TargetError("no view is shown at @" + target.substr(1));
    } else {
        view = finder.find(target).view;
        if (!view)
            throw TargetError(target + " names no view");
    }
    AutoreleasePool pool;
    TreeDump dump;
    const json windows = dump.windows(device::allWindows());
    const json* found = nullptr;
    for (const json& window : windows) {
        // The assignment is intended: `found` is null after each miss, and so still null if no
        // window has the view.
        if ((found = entryWithId(window, dump.idOf(view))))
            break;
    }
    if (!found)
        throw TargetError(target + " is not in the dump");
    // A copy to edit, as the dump is const.
    json entry = *found;
    // Must come before the erasures below, because it walks the subviews and sublayers they
    // remove.
    entry["changedInside"] = changedInside(entry, classChain(view));
    entry.erase("subviews");
    if (entry.contains("layer"))
        entry["layer"].erase("sublayers");
    const CGRect frame = TargetFinder::frameInWindow(view);
    entry["frameInWindow"] = { frame.origin.x, frame.origin.y, frame.size.width, frame.size.height };
    // inspectionTable reads this field with at(), which throws when it is missing; an empty list
    // prints as "changed by nothing".
    if (!entry.contains("changedBy"))
        entry["changedBy"] = json::array();
    return entry;
}

std::string inspectionTable(const json& entry)
{
    std::string table = cell(entry.at("id")) + "  " + cell(entry.at("class")) + "  frame in window "
        + entry.at("frameInWindow").dump() + "\n";
    const auto row = [&](const std::string& name, const json& value) {
        std::string line = "  " + name;
        // Values line up at column 34. A name too long for that still gets one space after it: a
        // line of 40 characters grows to 41.
        line.resize(std::max<size_t>(line.size() + 1, 34), ' ');
        table += line + cell(value) + "\n";
    };
    for (const auto& [name, value] : entry.items()) {
        // These fields have their own places in the table: the heading, the layer rows and the
        // change lists.
        if (name == "layer" || name == "changedBy" || name == "changedInside" || name == "id" || name == "class"
            || name == "frameInWindow")
            continue;
        row(name, value);
    }
    if (entry.contains("layer")) {
        for (const auto& [name, value] : entry.at("layer").items()) {
            if (name != "changedBy")
                row("layer." + name, value);
        }
    }
    const json& changes = entry.at("changedBy");
    table += changes.empty() ? "changed by nothing\n" : "changed by\n";
    appendRows(table, changes, "  ");
    for (const json& inside : entry.value("changedInside", json::array())) {
        table += "inside: " + cell(inside.at("id")) + "  " + cell(inside.at("class"));
        if (inside.contains("addedBy"))
            table += "  added by " + cell(inside.at("addedBy"));
        table += "\n";
        appendRows(table, inside.at("changedBy"), "    ");
    }
    return table;
}

} // namespace sim
