#pragma once
// UISlider: a control that picks a value along a track by dragging its thumb. It lives like any
// view; its track, the tinted part of the track below the value and its thumb are subviews of
// its own.
//
// Messages (beyond UIControl's): value/setValue: double (kept within the range),
// setValue:animated:, minimumValue/setMinimumValue:, maximumValue/setMaximumValue: (default 0 to
// 1), sizeThatFits: (the width given by kSliderHeight), layoutSubviews (the track across the
// slider between the thumb's half widths, the thumb's centre at the value's place along it). A
// touch down on the slider, and each move of it, puts the value where the finger is along the
// track and sends UIControlEventValueChanged when that changes it.
#include "platform/runtime/Send.h"

Class UISliderClass();

inline constexpr double kSliderHeight = 34;
inline constexpr double kSliderThumbSide = 28;
inline constexpr double kSliderTrackHeight = 4;
