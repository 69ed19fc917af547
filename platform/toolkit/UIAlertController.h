#pragma once
// UIAlertController: a view controller that asks the user to choose among actions, with a
// title, a message and, in the alert style, text fields. Presented like any controller, it
// leaves its presenter showing.
//
// Its view fills the screen and shows, in a column 270 points wide (centred for an alert, at
// the bottom for an action sheet), a label with the title, a label with the message, the text
// fields, and one system button per action titled with the action's title, in the order
// added. A touch up inside an enabled action's button dismisses the alert and, once the
// dismissal's completion runs, hands the action to its handler.
//
// Messages (beyond UIViewController's):
// - class alertControllerWithTitle:message:preferredStyle: id(id, id, long) (autoreleased),
//   title/setTitle: (the controller's own), message/setMessage:, preferredStyle long,
// - addAction:, actions (NSArray), preferredAction/setPreferredAction: (one of the actions;
//   another is refused and logged),
// - addTextFieldWithConfigurationHandler: (alert style only: a new UITextField, handed to the
//   void(id) handler), textFields (NSArray).
// Changes after the view loaded are shown at once: the column is laid out again.
#include "platform/runtime/Send.h"

Class UIAlertControllerClass();

enum UIAlertControllerStyle : long {
    UIAlertControllerStyleActionSheet = 0,
    UIAlertControllerStyleAlert = 1,
};

// The column's width and its rows' heights.
inline constexpr double kAlertWidth = 270;
inline constexpr double kAlertTextHeight = 22;
inline constexpr double kAlertFieldHeight = 30;
inline constexpr double kAlertButtonHeight = 44;
