#pragma once
// LMQStepperCell: a stepper row (PSControlTableCell) whose control is a UIStepper over the
// row's range and whose title shows the row's name and current value, with the row's subtitle
// under it. The framework stores the row's value from the stepper.
//
// Messages (beyond PSControlTableCell's): initWithStyle:reuseIdentifier:specifier: (always the
// subtitle style; the stepper as accessory; "subtitle" in the secondary label colour, and
// "subtitleLines" lines, no limit when absent), newControl (a stepper with a zero frame, not
// continuous), refreshCellContentsWithSpecifier: (the stepper's range from the specifier's
// PSControlMinimumKey and PSControlMaximumKey, set before the framework shows the stored
// value so that a stale range never clamps it; then a clear background and the title),
// setCellEnabled: (also the stepper's enabled flag), controlValue (the stepper's value, a
// double NSNumber), setValue: (also the stepper's value; a value that is no number, or NaN,
// sets the row's "default"), controlChanged: (the framework stores the value, then the title
// and a refresh), _updateLabel (the title with the value the stepper holds: "Name: 6", or
// "Name: 0.5" — tenths — for the rows with id "blurSaturation" and "shadowOpacity").
#include "platform/runtime/Send.h"

Class LMQStepperCellClass();
