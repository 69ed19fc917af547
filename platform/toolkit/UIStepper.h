#pragma once
// UIStepper: a control of two halves, minus on the left and plus on the right, that steps a
// value within a range. Each half is a centred UILabel ("−" and "+") over the stepper's
// rounded grey background.
//
// Messages (beyond UIControl's), all doubles unless said:
// - value/setValue: (default 0; clamped into the range; sends no event),
// - minimumValue/setMinimumValue: (default 0), maximumValue/setMaximumValue: (default 100):
//   a minimum not below the maximum, or a maximum not above the minimum, is refused and the
//   previous range kept; a stepper logs its first refusal to the system log. A new range
//   clamps the value into it.
// - stepValue/setStepValue: (default 1; a step not above zero is refused the same way),
// - isContinuous/setContinuous: bool (default yes), wraps/setWraps: bool (default no),
// - sizeThatFits: answers the stepper's fixed size.
// A touch down on a half steps the value once: past a bound it stops there, or with wraps on
// goes round to the other bound. A step that changes the value sends
// UIControlEventValueChanged at once when continuous, else when the touch ends.
#include "platform/runtime/Send.h"

Class UIStepperClass();

inline constexpr double kStepperWidth = 94;
inline constexpr double kStepperHeight = 32;
