#pragma once
// Layer borders: the ring between a layer's outline and the outline moved the border's width
// inwards, filled in the border colour.
#include "sim/render/LayerStyle.h"
#include "sim/render/ShapeMasks.h"
#include "sim/render/ShapePath.h"

#include <cairo.h>

namespace sim {

// Fills the border ring of `shape` (user space). Cairo scans a fill's whole box, so a large
// ring is filled piece by piece: its four corners and four sides, each clipped to a box of
// whole device pixels around it, the middle left out. Every pixel lies in one piece and is
// covered as one fill of the whole ring would cover it (to Cairo's rounding). Smaller rings,
// such as the icons' (often the same ring many times a frame), go through `shapes`.
void paintBorder(cairo_t* cr, const LayerShape& shape, double width, const Rgba& colour, ShapeMasks& shapes);

} // namespace sim
