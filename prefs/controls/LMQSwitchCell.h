#pragma once
// LMQSwitchCell: a switch row (PSSwitchTableCell) whose control is the pane's drawn switch
// (LMQSwitch), with the row's subtitle under its title. The framework reads and stores the
// row through the switch's isOn, setOn:animated: and value-changed event; the cell, as the
// switch's delegate, plays the switch sound when the user flips it.
//
// Messages (beyond PSSwitchTableCell's): initWithStyle:reuseIdentifier:specifier: (always the
// subtitle style; the switch as accessory; "subtitle", and "subtitleLines" lines, 2 when absent
// or 0), refreshCellContentsWithSpecifier: (also shows the row's subtitle, so a reused cell
// shows its new row's), newControl (a size-1 LMQSwitch, off, with the row colours),
// switchStateChanged: void(int) (system sound 1519).
#include "platform/runtime/Send.h"

Class LMQSwitchCellClass();
