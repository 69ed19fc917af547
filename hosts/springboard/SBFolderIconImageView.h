#pragma once
// SBFolderIconImageView: the icon of a folder, a subclass of SBIconImageView. In place of an
// app's picture it shows a frosted material (`_backgroundView`, recipe 20) with a small grid
// of the folder's first four apps (`_gridView`, four tinted tiles), both held strongly.
//
// Its own behaviour: initWithFrame: builds the material and the grid over the inherited icon;
// layoutSubviews (after the icon's own) sizes the material to the bounds and lays the tiles
// out in two rows of two. Window moves are the icon's own.
#include "platform/runtime/Send.h"

Class SBFolderIconImageViewClass();
