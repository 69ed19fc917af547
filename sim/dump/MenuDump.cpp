/*
 * Writes menus as nested JSON. menuJson starts elementJson at depth 0, which calls itself for
 * children, while the button and list functions first find the menu their view holds and answer
 * nullopt when there is none. Both take an unused DumpIds so that they fit the writer type in
 * ViewKindDump's table.
 */
#include "sim/dump/MenuDump.h"

#include "sim/tree/ObjectReads.h"

#include "platform/foundation/NSArray.h"
#include "platform/toolkit/ControlMessages.h"
#include "sim/dump/DumpValues.h"

namespace sim {

namespace {

// Far deeper than any menu a page builds; it keeps a menu that holds itself finite.
constexpr int kDeepestMenu = 32;

// Null means the object does not answer the message; an answer goes through textJson.
nlohmann::json textAnswer(id object, SEL selector)
{
    return respondsTo(object, selector) ? textJson(send<id()>(object, selector)) : nullptr;
}

nlohmann::json elementJson(id element, int depth)
{
    // Answering `children` is what makes an element a submenu, so a submenu without entries still
    // gets "children": [].
    if (!respondsTo(element, SEL_("children")))
        return { { "class", object_getClassName(element) }, { "title", textAnswer(element, SEL_("title")) },
            { "identifier", textAnswer(element, SEL_("identifier")) } };
    nlohmann::json children = nlohmann::json::array();
    // Depths 0 to 31 write their children. A submenu at depth 32 keeps its class and title but
    // gets an empty list.
    if (depth < kDeepestMenu) {
        for (id child : NSArrayObjects(send<id()>(element, SEL_("children"))))
            children.push_back(elementJson(child, depth + 1));
    }
    return { { "class", object_getClassName(element) }, { "title", textAnswer(element, SEL_("title")) },
        { "children", std::move(children) } };
}

} // namespace

nlohmann::json menuJson(id menu) { return elementJson(menu, 0); }

std::optional<nlohmann::json> buttonMenuJson(id button, DumpIds&)
{
    id menu = respondsTo(button, SEL_("menu")) ? menuOf(button) : nullptr;
    if (!menu)
        return std::nullopt;
    const bool primary = respondsTo(button, SEL_("showsMenuAsPrimaryAction")) && showsMenuAsPrimaryAction(button);
    return nlohmann::json { { "showsMenuAsPrimaryAction", primary }, { "menu", menuJson(menu) } };
}

std::optional<nlohmann::json> contextMenuListJson(id list, DumpIds&)
{
    id menu = respondsTo(list, SEL_("displayedMenu")) ? send<id()>(list, SEL_("displayedMenu")) : nullptr;
    if (!menu)
        return std::nullopt;
    // The presence of a title view is the sign of an open submenu; the view itself is not written.
    const bool submenuOpen = respondsTo(list, SEL_("submenuTitleView")) && send<id()>(list, SEL_("submenuTitleView"));
    return nlohmann::json { { "menu", menuJson(menu) }, { "submenuOpen", submenuOpen } };
}

} // namespace sim
