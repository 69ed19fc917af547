#pragma once
// UIAlertController: a view controller that asks the user to choose among actions, with a
// title, a message and, in the alert style, text fields. Presented like any controller, it
// leaves its presenter showing.
//
// Its view fills the screen (the renderer dims what lies under it) and holds one panel, a
// _UIAlertControllerView kAlertWidth wide with rounded continuous corners (centred for an
// alert, above the bottom of the safe area for an action sheet), as tall as its contents: the
// title (semibold 17) and the message (13), centred and wrapped onto as many lines as they
// need, the text fields, and under a hairline one system button per action titled with the
// action's title, in the order added, kAlertButtonHeight high: two side by side (a hairline
// between them) when each title fits its half, else each on a row of its own under a hairline.
// A cancel or preferred action's title is semibold, a destructive one's red. A touch up inside
// an enabled action's button dismisses the alert and, once the dismissal's completion runs,
// hands the action to its handler.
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
Class UIAlertControllerViewClass();

enum UIAlertControllerStyle : long {
    UIAlertControllerStyleActionSheet = 0,
    UIAlertControllerStyleAlert = 1,
};

// The panel's width and corner radius; its texts' margin at the sides, their room above the
// title and below the last of them, and the space between two; the heights of a text field and
// a button; the point sizes of the title, the message and the buttons; an action sheet's gap
// above the bottom of the safe area.
inline constexpr double kAlertWidth = 270;
inline constexpr double kAlertCornerRadius = 14;
inline constexpr double kAlertContentMargin = 16;
inline constexpr double kAlertTextInset = 20;
inline constexpr double kAlertTextSpacing = 4;
inline constexpr double kAlertFieldHeight = 30;
inline constexpr double kAlertButtonHeight = 44;
inline constexpr double kAlertTitlePointSize = 17;
inline constexpr double kAlertMessagePointSize = 13;
inline constexpr double kAlertButtonPointSize = 17;
inline constexpr double kAlertSheetGap = 8;
