#pragma once
// PSTableCell: the table cell that shows one specifier, made and reused by a list controller
// (PSListController), which owns it through its table.
//
// Messages (beyond UITableViewCell's):
// - initWithStyle:reuseIdentifier:specifier: id(long, id, id) (style 3 gives a title with a
//   detail line below it).
// - specifier/setSpecifier: (strong; a reused cell is given the specifier of its new row).
// - refreshCellContentsWithSpecifier: void(id): shows the specifier (its name as the title);
//   sent by the list controller whenever the row is shown.
// - cellEnabled/setCellEnabled: bool (default yes): a disabled row shows its title greyed.
#include "platform/runtime/Send.h"

Class PSTableCellClass();
