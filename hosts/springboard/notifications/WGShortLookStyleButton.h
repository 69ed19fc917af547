#pragma once
// WGShortLookStyleButton: the small pill button on a widget platter of the cover sheet
// ("Show Less"). A UIButton subclass holding, once it has been configured, its background
// material (`_backgroundView`, recipe 1) strongly, behind its title.
//
// Messages (beyond UIButton's): _configureBackgroundViewIfNecessary. Its own behaviour:
// layoutSubviews lays the button out as a button does, then sends
// _configureBackgroundViewIfNecessary, which makes the material the first time (at the back),
// gives it the host's look (recipe 1, following the appearance, weighting 1, the "shortLook"
// group, no clipping) with a vibrancy filter on its layer, and sizes it to the button as a
// pill.
#include "platform/runtime/Send.h"

Class WGShortLookStyleButtonClass();
