/*
 * Resolves the target to a live view, dumps all windows to JSON, and reads the value from the
 * entry whose id the dump gave that view. The view's own entry is tried first, then every entry of
 * the table cell around it, and a value found there counts only if a single entry has it. Entries
 * are passed around as pointers into one dump, which has to stay alive and unchanged until the
 * answer has been copied out.
 */
#include "sim/session/TargetProperty.h"

#include "sim/dump/TreeDump.h"

#include "platform/runtime/Object.h"
#include "platform/runtime/Runtime.h"
#include "platform/toolkit/LayoutPass.h"
#include "platform/toolkit/ViewMessages.h"

#include <nlohmann/json.hpp>

#include <optional>
#include <sstream>

namespace sim {

namespace {

using nlohmann::json;

std::vector<std::string> partsOf(const std::string& path)
{
    // "layer.cornerRadius" gives two parts. An empty path gives none, and valueAt then answers the
    // whole entry.
    std::vector<std::string> parts;
    std::istringstream text(path);
    for (std::string part; std::getline(text, part, '.');)
        parts.push_back(part);
    return parts;
}

// The value at `parts` under `at`: object members by name, array items by index.
std::optional<json> valueAt(const json& at, const std::vector<std::string>& parts, size_t from = 0)
{
    if (from == parts.size())
        return at;
    const std::string& part = parts[from];
    if (at.is_object() && at.contains(part))
        return valueAt(at.at(part), parts, from + 1);
    // The digit check keeps std::stoul from accepting "-1" or "2x". With "frame.2" the part "2"
    // picks the third item, and an index past the end is no value.
    if (at.is_array() && !part.empty() && part.find_first_not_of("0123456789") == std::string::npos) {
        const size_t index = std::stoul(part);
        return index < at.size() ? valueAt(at.at(index), parts, from + 1) : std::nullopt;
    }
    return std::nullopt;
}

// A view's own value at `parts`, or in one of its kind fields ("switch", "stepper", ...); the
// subviews are the subviews', not the view's.
std::optional<json> ownValue(const json& view, const std::vector<std::string>& parts)
{
    // A copy, because erasing from the dump itself would pull entries away from the pointers held
    // by callers.
    json own = view;
    own.erase("subviews");
    // A direct path wins over the kind fields: "on" gets past this only when the entry has no "on"
    // of its own, and is then found inside "switch".
    if (auto value = valueAt(own, parts))
        return value;
    std::optional<json> inKind;
    for (const auto& [field, value] : own.items()) {
        if (!value.is_object() || field == "associated")
            continue;
        if (auto found = valueAt(value, parts)) {
            if (inKind)
                return std::nullopt; // two kinds have it: name one
            inKind = found;
        }
    }
    return inKind;
}

// A view's subviews, in place (value() would answer a copy, and pointers into it).
const json& subviewsOf(const json& view)
{
    // Static, so that the reference answered for a view without subviews outlives the call.
    static const json none = json::array();
    return view.contains("subviews") ? view.at("subviews") : none;
}

const json* viewWithId(const json& view, const std::string& identifier)
{
    if (view.value("id", std::string()) == identifier)
        return &view;
    for (const json& subview : subviewsOf(view)) {
        if (const json* found = viewWithId(subview, identifier))
            return found;
    }
    return nullptr;
}

// Parents come before their subviews, and the view passed in is tested too.
void collectHaving(const json& view, const std::vector<std::string>& parts, std::vector<const json*>& into)
{
    if (ownValue(view, parts))
        into.push_back(&view);
    for (const json& subview : subviewsOf(view))
        collectHaving(subview, parts, into);
}

id enclosingCell(id view)
{
    Class cell = objc_getClass("UITableViewCell");
    // The walk starts at the view itself, so a target that is a cell is its own row.
    for (id at = view; at; at = superviewOf(at)) {
        if (cell && object_isKindOfClass(at, cell))
            return at;
    }
    return nullptr;
}

} // namespace

FoundProperty targetProperty(const TargetFinder& finder, const std::string& target, const std::string& property)
{
    const TouchPlace place = finder.find(target);
    if (!place.view)
        throw TargetError(place.description + " is no view, so it has no " + property);
    const std::vector<std::string> parts = partsOf(property);
    AutoreleasePool pool;
    TreeDump dump;
    const json windows = dump.windows(device::allWindows());
    const auto dumped = [&](id view) -> const json* {
        // The id comes from the same dump that wrote the entries, which is what lets a live view
        // be matched to its JSON.
        const std::string identifier = dump.idOf(view);
        for (const json& window : windows) {
            if (const json* found = viewWithId(window, identifier))
                return found;
        }
        return nullptr;
    };
    const json* view = dumped(place.view);
    if (!view)
        throw TargetError(place.description + " is not in the dump");
    if (auto value = ownValue(*view, parts))
        return { *value, view->at("id") };
    const json* row = enclosingCell(place.view) ? dumped(enclosingCell(place.view)) : nullptr;
    if (!row)
        throw TargetError(std::string(view->at("id")) + " (" + place.description + ") has no " + property);
    std::vector<const json*> having;
    collectHaving(*row, parts, having);
    // The dereference holds because collectHaving kept this entry only after ownValue found a
    // value for the same parts.
    if (having.size() == 1)
        return { *ownValue(*having.front(), parts), having.front()->at("id") };
    std::string message = std::string(view->at("id")) + " (" + place.description + ") has no " + property + ", and ";
    if (having.empty())
        throw TargetError(message + "nothing in its row " + std::string(row->at("id")) + " has one either");
    message += std::to_string(having.size()) + " views of its row have one:";
    for (const json* each : having)
        message += " " + std::string(each->at("id"));
    throw TargetError(message + " (name one by its dump id)");
}

} // namespace sim
