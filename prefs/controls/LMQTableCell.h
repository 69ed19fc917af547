#pragma once
// LMQTableCell: a plain row (PSTableCell) with the row's subtitle under its title, which never
// stays highlighted or selected.
//
// Messages (beyond PSTableCell's): initWithStyle:reuseIdentifier:specifier: (always the
// subtitle style; "subtitle", and "lines" lines, 1 when absent), refreshCellContentsWithSpecifier:
// (the framework's, the row's subtitle, then the secondary label colour for it),
// tintColorDidChange (the framework's, then that colour), setHighlighted:animated: and
// setSelected:animated: (the framework's with off, not animated, whatever is asked),
// selectedBackgroundView (a new, empty view each time).
#include "platform/runtime/Send.h"

Class LMQTableCellClass();
