#pragma once
// PLPlatterActionButton: an action button under an expanded notification ("Reply", "Mark as
// Read"). A UIButton subclass holding its background material (`_backgroundView`, recipe 1)
// strongly, behind its title.
//
// Messages (beyond UIButton's): backgroundView (the material), _layoutBackgroundView,
// _layoutTitleLabel. Its own behaviour: layoutSubviews lays the button out as a button does,
// then sends _layoutBackgroundView, which sizes the material to the button with continuous
// corners and gives it the host's look (recipe 1, following the appearance, weighting 1, the
// "platterActions" group, no clipping), and _layoutTitleLabel, which draws the title through a
// vibrancy filter on its layer.
#include "platform/runtime/Send.h"

Class PLPlatterActionButtonClass();
