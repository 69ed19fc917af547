#pragma once
// Copying a window of pixels out of an image, for the backdrop a material blurs.
#include "sim/render/PixelView.h"

namespace sim {

// Fills `to` with the pixels of `from` whose top left is (left, top) in `from`; where the
// window reaches past an edge of `from`, the image is mirrored there (as if tiled with copies
// flipped at each edge), so content runs on instead of going dark. An empty `from` leaves `to`
// untouched.
void copyMirrored(PixelView from, int left, int top, PixelView to);

// The index a position mirrors to in a row or column of `count` pixels.
int mirroredIndex(long position, int count);

} // namespace sim
