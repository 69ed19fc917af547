#pragma once
// PSSwitchTableCell: the cell of a switch row. Its control is a UISwitch (newControl), read
// and set through isOn and setOn:animated:, so a subclass may make any control answering
// those; the row's value is a boolean NSNumber, stored when the control sends its
// value-changed event. A stored value that is not a number shows the switch off.
//
// Messages: those of PSControlTableCell, with newControl, controlValue and setValue: of its own.
#include "platform/runtime/Send.h"

Class PSSwitchTableCellClass();
