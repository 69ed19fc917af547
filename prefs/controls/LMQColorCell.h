#pragma once
// LMQColorCell: a colour row (PSControlTableCell) whose control is a round swatch of the
// colour stored under the row's "key"; tapping it opens the colour picker, and each colour the
// user picks is stored at once as a colour dictionary ("red", "green", "blue", "alpha", floats
// in 0...1) in the domain "com.dravik.lumiqa". The cell is the picker's delegate.
//
// Messages (beyond PSControlTableCell's): initWithStyle:reuseIdentifier:specifier: (always the
// subtitle style; the swatch as accessory; "subtitle", and "subtitleLines" lines, 2 when
// absent), tintColorDidChange and refreshCellContentsWithSpecifier: (the subtitle in the
// secondary label colour; the refresh also shows the swatch), setCellEnabled: (the swatch shows
// the stored colour when enabled, the secondary label colour when not), newControl (a custom
// 30 x 30 button, corner radius 15, sending selectColor), selectColor (presents the picker,
// page sheet, with alpha, not dismissable by a swipe, on the stored colour),
// selectedColor (the stored colour; white at alpha 0.25 when none, or when what is stored is
// not a dictionary; a component that is missing, no number or NaN reads 0),
// colorPickerViewControllerDidSelectColor: void(id) (stores, synchronises,
// shows), dictionaryForColor: id(id) (the colour's components clamped to 0...1).
#include "platform/runtime/Send.h"

Class LMQColorCellClass();
