#pragma once
// The fields the tree dump adds for the pieces a page is made of: a table's sections and rows,
// and the view controller whose view a view is (its navigation stack, what it presents, an
// alert's texts and actions). Everything is read with messages, the optional ones after
// respondsToSelector:. A table is read through its own getters, which load its rows when a
// reload left them waiting, as they would for the host; a row without a cell is written
// without one.
#include "sim/dump/DumpIds.h"

#include "platform/runtime/Send.h"

#include <nlohmann/json.hpp>

namespace sim {

// {"style", "sections": [{"header", "footer", "rows": [{"cell", "texts", "specifier"}]}]}: the
// titles as the data source gives them (null without), each row's loaded cell by id (null when
// none is loaded), the texts of the labels in the cell, and, when the cell answers `specifier`,
// that specifier's {"class", "name", "key", "id"} (its name and its properties "key" and "id").
nlohmann::json tableJson(id table, DumpIds& ids);

// {"class", "id", "title", "presented", "presenting"} (the controllers by id, null for none);
// a navigation controller adds "stack": [{"class", "id", "title", "top"}] root first, a split
// view controller "viewControllers" (its children by id, the primary first), and an
// alert controller "alert": {"title", "message", "style", "actions": [{"title", "style",
// "enabled", "preferred"}], "textFields": [{"view", the text field's fields}]}.
nlohmann::json controllerJson(id controller, DumpIds& ids);

} // namespace sim
