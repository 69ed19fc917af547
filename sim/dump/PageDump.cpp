/*
 * Writes the page-level parts of the dump: tableJson for a table view and controllerJson for a
 * view controller. A table is walked by section and row, and a loaded cell adds its label texts
 * and its specifier. A controller gets common fields first and then extra ones for navigation,
 * split view and alert controllers. Cells, controllers and text fields are named by identifiers
 * from the shared DumpIds, which ties these fields to the views and to one another without writing
 * an object twice.
 */
#include "sim/dump/PageDump.h"

#include "sim/dump/ControlDump.h"
#include "sim/dump/DumpValues.h"
#include "sim/tree/ObjectReads.h"

#include "platform/foundation/CollectionMessages.h"
#include "platform/foundation/NSArray.h"
#include "platform/foundation/NSIndexPath.h"
#include "platform/foundation/NSString.h"
#include "platform/preferences/SpecifierMessages.h"
#include "platform/runtime/Object.h"
#include "platform/toolkit/ControlMessages.h"
#include "platform/toolkit/ControllerMessages.h"
#include "platform/toolkit/TableMessages.h"
#include "platform/toolkit/TextMessages.h"

#include <string>

namespace sim {

namespace {

// False for a null object and for a class the process does not have, so callers need no check of
// their own.
bool isKind(id object, const char* className)
{
    Class cls = objc_getClass(className);
    return object && cls && object_isKindOfClass(object, cls);
}

nlohmann::json idOrNull(id object, DumpIds& ids) { return object ? nlohmann::json(ids.idOf(object)) : nullptr; }

// A title the data source gives for a section, when it answers the message at all.
nlohmann::json sectionTitle(id table, id source, const char* selector, long section)
{
    // Both title methods are optional for a data source. Null says the source does not answer the
    // message, while a source that answers without a title gets textJson's empty form.
    if (!respondsTo(source, sel(selector)))
        return nullptr;
    return textJson(send<id(id, long)>(source, sel(selector), table, section));
}

// The texts of the labels below `view`, in the order they are drawn.
void collectTexts(id view, nlohmann::json& texts)
{
    // Depth first, with a label added before whatever lies inside it. For a cell holding a
    // container with the label "Name" and then a label "On", the result is ["Name", "On"]. Labels
    // without text are left out, so a position in the list does not identify a particular label.
    for (id subview : NSArrayObjects(send<id()>(view, SEL_("subviews")))) {
        if (isKind(subview, "UILabel")) {
            if (id text = labelTextOf(subview); text && !NSStringView(text).empty())
                texts.push_back(textJson(text));
        }
        collectTexts(subview, texts);
    }
}

// Null when the cell does not answer `specifier` or has none. The properties are likewise read
// only from a specifier that answers for them.
nlohmann::json specifierJson(id cell)
{
    id specifier = respondsTo(cell, SEL_("specifier")) ? specifierOf(cell) : nullptr;
    if (!specifier)
        return nullptr;
    id properties = respondsTo(specifier, SEL_("properties")) ? send<id()>(specifier, SEL_("properties")) : nullptr;
    auto property = [properties](const char* key) {
        // A missing key gives null, and a present one keeps its kind through valueJson, so a
        // number is not turned into text.
        id value = objectForKey(properties, NSStr(key));
        return value ? valueJson(value) : nlohmann::json(nullptr);
    };
    return {
        { "class", object_getClassName(specifier) },
        { "name", respondsTo(specifier, SEL_("name")) ? textJson(send<id()>(specifier, SEL_("name"))) : nullptr },
        { "key", property("key") },
        { "id", property("id") },
    };
}

nlohmann::json rowJson(id table, long section, long row, DumpIds& ids)
{
    // NSIndexPathMake takes the row first and the section second, the reverse of this function's
    // own parameters.
    id cell = cellForRowAtIndexPath(table, NSIndexPathMake(row, section));
    nlohmann::json texts = nlohmann::json::array();
    // A row without a loaded cell stays in the list with a null cell and no texts, so the position
    // in "rows" is still the row number.
    if (cell)
        collectTexts(cell, texts);
    return { { "cell", idOrNull(cell, ids) }, { "texts", std::move(texts) }, { "specifier", specifierJson(cell) } };
}

nlohmann::json navigationStackJson(id navigation, DumpIds& ids)
{
    // The top controller is compared by identity, so two controllers of the same class and title
    // are still told apart.
    id top = topViewControllerOf(navigation);
    nlohmann::json stack = nlohmann::json::array();
    for (id controller : NSArrayObjects(viewControllersOf(navigation))) {
        stack.push_back({ { "class", object_getClassName(controller) }, { "id", ids.idOf(controller) },
            { "title", textJson(titleOf(controller)) }, { "top", controller == top } });
    }
    return stack;
}

nlohmann::json alertJson(id alert, DumpIds& ids)
{
    // With no preferred action this is null, which equals none of the actions, and "preferred" is
    // false throughout.
    id preferred = send<id()>(alert, SEL_("preferredAction"));
    nlohmann::json actions = nlohmann::json::array();
    for (id action : NSArrayObjects(send<id()>(alert, SEL_("actions")))) {
        actions.push_back({ { "title", textJson(titleOf(action)) }, { "style", send<long()>(action, SEL_("style")) },
            { "enabled", isEnabled(action) }, { "preferred", action == preferred } });
    }
    nlohmann::json fields = nlohmann::json::array();
    for (id field : NSArrayObjects(textFieldsOf(alert))) {
        nlohmann::json written = textFieldJson(field);
        // The identifier leads from the alert's field to the text field's own entry among the
        // dumped views.
        written["view"] = ids.idOf(field);
        fields.push_back(std::move(written));
    }
    return {
        { "title", textJson(titleOf(alert)) },
        { "message", textJson(send<id()>(alert, SEL_("message"))) },
        { "style", send<long()>(alert, SEL_("preferredStyle")) },
        { "actions", std::move(actions) },
        { "textFields", std::move(fields) },
    };
}

} // namespace

nlohmann::json tableJson(id table, DumpIds& ids)
{
    id source = send<id()>(table, SEL_("dataSource"));
    // Made as an array from the start, so a table without sections gives [] and not null.
    nlohmann::json sections = nlohmann::json::array();
    const long sectionCount = numberOfSectionsOf(table);
    for (long section = 0; section < sectionCount; ++section) {
        nlohmann::json rows = nlohmann::json::array();
        // The row count is read once before the loop. A section without rows still gets its
        // header, its footer and an empty "rows".
        const long rowCount = numberOfRowsInSection(table, section);
        for (long row = 0; row < rowCount; ++row)
            rows.push_back(rowJson(table, section, row, ids));
        sections.push_back({ { "header", sectionTitle(table, source, "tableView:titleForHeaderInSection:", section) },
            { "footer", sectionTitle(table, source, "tableView:titleForFooterInSection:", section) },
            { "rows", std::move(rows) } });
    }
    return { { "style", send<long()>(table, SEL_("style")) }, { "sections", std::move(sections) } };
}

nlohmann::json controllerJson(id controller, DumpIds& ids)
{
    // Presented and presenting controllers are written by identifier only. Each points back at the
    // other, so writing them in full would never end.
    nlohmann::json out {
        { "class", object_getClassName(controller) },
        { "id", ids.idOf(controller) },
        { "title", textJson(titleOf(controller)) },
        { "presented", idOrNull(presentedViewControllerOf(controller), ids) },
        { "presenting", idOrNull(presentingViewControllerOf(controller), ids) },
    };
    if (isKind(controller, "UINavigationController"))
        out["stack"] = navigationStackJson(controller, ids);
    // The children are identifiers here, unlike the navigation stack, which also carries class and
    // title.
    if (isKind(controller, "UISplitViewController")) {
        nlohmann::json children = nlohmann::json::array();
        for (id child : NSArrayObjects(viewControllersOf(controller)))
            children.push_back(ids.idOf(child));
        out["viewControllers"] = std::move(children);
    }
    if (isKind(controller, "UIAlertController"))
        out["alert"] = alertJson(controller, ids);
    return out;
}

} // namespace sim
