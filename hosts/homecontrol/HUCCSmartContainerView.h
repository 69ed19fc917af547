#pragma once
// HUCCSmartContainerView: the container of a Home "smart" tile, which animates between an
// accessory's states over a material. A UIView subclass whose material (`_animationView`, held
// strongly, recipe 6) is answered by animationView.
//
// Its own behaviour: layoutSubviews sizes the material to the bounds and gives it the tile's
// look (recipe 6, weighting 1, the "homeControls" group) again on every pass.
#include "platform/runtime/Send.h"

Class HUCCSmartContainerViewClass();
