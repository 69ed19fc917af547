#pragma once
// MRUControlCenterView: the media module of Control Center. A UIView subclass over its own
// material (`_materialView`, held strongly, beneath everything else; answered by its property
// materialView), showing the track's title, a scrubber (MRUContinuousSliderView) and the
// transport buttons (MRUControlCenterButton) for back, play and forward.
//
// Its own behaviour: layoutSubviews sizes the material to the bounds and gives it the host's
// media look (recipe 6, weighting 1, filtering in place, the "modules" group) again on every
// pass; the title, scrubber and buttons keep the frames they were made with.
#include "platform/foundation/Geometry.h"
#include "platform/runtime/Send.h"

Class MRUControlCenterViewClass();

// A new media module at `frame` playing `title`.
id MRUControlCenterViewMake(CGRect frame, const char* title);
