#pragma once
// CCUIContinuousSliderView: a tall Control Center slider (brightness, volume). A UIView
// subclass holding its rounded background (`_backgroundView`, not clipped by the host) and,
// inside it, a white fill rising from the bottom to the slider's value; the fill's square top
// corners reach past the background's rounding unless something clips it. A vertical drag sets
// the value from the finger's height.
//
// Messages (beyond UIView's): value / setValue: double (0 to 1, kept within; setting asks for
// layout), layoutSubviews (the background fills the bounds, the fill its share from the
// bottom), touchesBegan:withEvent:, touchesMoved:withEvent:.
#include "platform/foundation/Geometry.h"
#include "platform/runtime/Send.h"

Class CCUIContinuousSliderViewClass();

// A new slider at `frame` at `value`, showing `symbolName` near its foot.
id CCUIContinuousSliderViewMake(CGRect frame, double value, const char* symbolName);
