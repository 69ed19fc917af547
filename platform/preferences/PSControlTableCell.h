#pragma once
// PSControlTableCell: a specifier cell with a control (a switch, a stepper...) that shows and
// changes the row's value. The cell owns its control, made once during initialisation.
//
// Messages (beyond PSTableCell's):
// - newControl: the control to show, owned by the caller (none here; subclasses make one).
//   The cell keeps it in `control`, shows it as its accessory view and listens for its
//   UIControlEventValueChanged.
// - control, value/setValue: (the value the row shows; setValue: is sent by the framework
//   with the row's stored value whenever the row is shown or changes), controlValue (the
//   control's current value; here `value`).
// - controlChanged: void(id): the control changed: stores controlValue through the specifier's
//   target (setPreferenceValue:specifier:), then shows the value stored, which is the old one
//   when the write failed. A change the control reports while the framework sets a value is
//   not a user's change and is ignored.
// - refreshCellContentsWithSpecifier: (beyond PSTableCell's) shows the stored value;
//   setCellEnabled: (beyond PSTableCell's) enables the control too.
#include "platform/runtime/Send.h"

Class PSControlTableCellClass();
