#pragma once
// UISwitch: an on/off control, a rounded track (green when on) with a white thumb at the end
// of its state.
//
// Messages (beyond UIControl's): isOn/setOn: bool, setOn:animated: void(bool, bool) (setting
// the state sends no event; the animated flag changes nothing), sizeThatFits: (the switch's
// fixed size). A touch that ends inside the switch flips it and sends
// UIControlEventValueChanged; one that ends outside leaves it as it was.
#include "platform/runtime/Send.h"

Class UISwitchClass();

inline constexpr double kSwitchWidth = 51;
inline constexpr double kSwitchHeight = 31;
