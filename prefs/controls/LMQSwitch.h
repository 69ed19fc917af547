#pragma once
// LMQSwitch: the pane's own drawn on/off switch, a UIControl with a rounded track and a round
// thumb (a button) that slides between its two end positions. It answers the switch interface
// the pane framework expects (isOn, setOn:animated:, a value-changed event when the state
// flips) and tells its delegate of the user's flips.
//
// A switch is owned by whoever made it (a cell's control, a page's header); its delegate is
// a zeroing weak reference.
//
// Messages (beyond UIControl's):
// - init (size 1, style 2, state 1), initWithSize:state: id(int, int) (the base palette),
//   initWithSize:style:state: id(int, int, int) (the styled palette). Size codes: 0 is 50 x 40
//   with a 23 track and a 31 thumb, 1 is 40 x 30 (17, 24), 2 is 30 x 25 (13, 18), others
//   40 x 30 (13, 20). State 0 is on, any other off.
// - properties, each a getter with the field's name and a "set" setter: isOn, isEnabled (the
//   switch's own flag, kept beside the control's), delegate (weak; LMQSwitchDelegate),
//   thumbOnTintColor, thumbOffTintColor, trackOnTintColor, trackOffTintColor,
//   thumbDisabledTintColor, trackDisabledTintColor, switchThumb (a UIButton), track (a UIView),
//   trackThickness and thumbSize (doubles).
// - setOn: void(bool), setOn:animated: and setThumbState:animated: void(bool, bool) (the thumb
//   goes to the state's end, animated in two phases: 3 points past the end after 0.05 s over
//   0.15 s, then back over 0.15 s; the value-changed event goes out when the state really
//   flips, at the end of the first phase), getSwitchState bool, changeThumbState (animated to
//   the other state), setGradientHidden: void(bool).
// - setEnabled: (the control's, then the colours over 0.1 s and isEnabled; the gradient is left
//   as it is, so a disabled "on" switch keeps its blue gradient), willMoveToSuperview:
//   (refreshes the colours; an off switch is re-placed at the off end).
// - the user's touches: switchAreaTapped: and switchThumbTapped: void(id) (tell the delegate
//   the state before the flip, then flip), onTouchDragInside:withEvent: void(id, id) (the thumb
//   follows the finger between the ends), onTouchUpOutsideOrCanceled:withEvent: (to the nearer
//   end: on when past the middle; a flip is told to the delegate as a tap's is),
//   onTouchDown:withEvent: (nothing). While isEnabled is off the switch ignores taps and
//   drags.
//
// LMQSwitchDelegate: switchStateChanged: void(int), sent when the user flips the switch, before
// it moves, with the state before the flip (1 on, 0 off).
#include "platform/runtime/Send.h"

Class LMQSwitchClass();
