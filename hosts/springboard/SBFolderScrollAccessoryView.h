#pragma once
// SBFolderScrollAccessoryView: the page dots beneath an open folder's icons, on a small pill
// of material. A UIView subclass holding its pill (`_backgroundView`, recipe 1, answered by
// backgroundView) strongly.
//
// Its own behaviour: layoutSubviews sizes the pill to the bounds, rounds it to half its height
// and gives it the host's look again on every pass (recipe 1, following the appearance,
// weighting 1, the "folderScrollAccessory" group, no clipping).
#include "platform/runtime/Send.h"

Class SBFolderScrollAccessoryViewClass();
