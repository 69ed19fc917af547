#pragma once
// UITextField: a control that holds one line of text and shows it in a UILabel of its own
// (its first subview), filling its bounds. With no text the label shows the placeholder in
// grey; with secure entry it shows one bullet "•" per character of the text.
//
// Messages (beyond UIControl's):
// - text/setText: (NSString, copied; never none: no text reads as the empty string),
// - placeholder/setPlaceholder: (NSString, copied),
// - isSecureTextEntry/setSecureTextEntry: bool (default no),
// - font/setFont: (default the system font of 17 points; none restores the default),
// - textColor/setTextColor: (none means the default, UIColor's labelColor).
// Setting the text programmatically sends no event, as on the device.
#include "platform/runtime/Send.h"

Class UITextFieldClass();

// The point size of a text field's font when none was set.
inline constexpr double kTextFieldDefaultPointSize = 17;
