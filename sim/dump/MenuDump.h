#pragma once
// Menus in the tree dump, read with the messages a menu answers (each after
// respondsToSelector:, so a process whose toolkit has no menus writes none): a menu's title and
// children in order, a child that has children of its own being a submenu, any other an action.
#include "sim/dump/DumpIds.h"

#include "platform/runtime/Send.h"

#include <nlohmann/json.hpp>

#include <optional>

namespace sim {

// {"class", "title", "children": [a submenu in this shape, or an action {"class", "title",
// "identifier"}]}. Menus deeper than a few dozen levels are written without their children.
nlohmann::json menuJson(id menu);

// For a button that holds a menu: {"showsMenuAsPrimaryAction", "menu": menuJson}; none for a
// button without one.
std::optional<nlohmann::json> buttonMenuJson(id button, DumpIds& ids);

// For a presented context menu's list view: {"menu": menuJson of the menu it shows (a submenu
// while one is open), "submenuOpen"}; none for a list that shows no menu.
std::optional<nlohmann::json> contextMenuListJson(id list, DumpIds& ids);

} // namespace sim
