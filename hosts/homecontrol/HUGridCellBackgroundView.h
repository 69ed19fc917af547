#pragma once
// HUGridCellBackgroundView: the background of one Home accessory tile. A UIView subclass that
// draws the tile's "off" state with a material it makes when first needed
// (`_ccOffMaterialView`, recipe 6, held strongly, beneath everything else in the tile).
//
// Its own behaviour: _createOffCCMaterialViewIfNecessary makes the material on its first call
// and gives it the tile's look (recipe 6, weighting 1, the "homeControls" group) on every call;
// layoutSubviews sends it and sizes the material to the bounds.
#include "platform/runtime/Send.h"

Class HUGridCellBackgroundViewClass();
