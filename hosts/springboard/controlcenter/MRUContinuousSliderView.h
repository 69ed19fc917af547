#pragma once
// MRUContinuousSliderView: the media module's scrubber and volume slider. A UIView subclass
// over its own material (`_materialView`, held strongly, beneath everything else; answered by
// materialView), with a white bar showing its value.
//
// Its own behaviour: layoutSubviews sizes the material to the bounds and gives it the host's
// media look (recipe 6, weighting 1, filtering in place, the "modules" group) again on every
// pass.
#include "platform/foundation/Geometry.h"
#include "platform/runtime/Send.h"

Class MRUContinuousSliderViewClass();

// A new view at `frame` whose bar shows `value` (0 to 1).
id MRUContinuousSliderViewMake(CGRect frame, double value);
