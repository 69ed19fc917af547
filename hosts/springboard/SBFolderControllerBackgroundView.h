#pragma once
// SBFolderControllerBackgroundView: the blur behind an open folder. A UIView subclass holding
// a full-size material (`_materialView`) strongly, whose recipe is the one
// currentEffectMaterialRecipeNameForHighQualityBlur: id(bool) answers: "folderBackground" for
// a high-quality blur, "folderBackgroundReduced" otherwise.
//
// Its own behaviour: as it enters a window and on every layout pass it asks that method (for a
// high-quality blur, which this device can draw) through a message, and gives its material the
// answer when the material has another recipe; layoutSubviews also sizes the material.
#include "platform/runtime/Send.h"

Class SBFolderControllerBackgroundViewClass();
