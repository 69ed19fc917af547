#pragma once
// UIAlertAction: one choice an alert offers, shown as a button; a tap on an enabled action's
// button dismisses the alert and then hands the action to its handler.
//
// Messages: class actionWithTitle:style:handler: id(id, long, id) (autoreleased; the handler
// is a void(id action) block, or none), title, style long (UIAlertActionStyle),
// isEnabled/setEnabled: bool (default yes; a disabled action's button does nothing, and
// is shown disabled when the alert lays its buttons out).
#include "platform/runtime/Send.h"

Class UIAlertActionClass();

// The handler block the action was made with, or none.
id UIAlertActionHandler(id action);

enum UIAlertActionStyle : long {
    UIAlertActionStyleDefault = 0,
    UIAlertActionStyleCancel = 1,
    UIAlertActionStyleDestructive = 2,
};
