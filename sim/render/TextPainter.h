#pragma once
// Draws a UILabel's text with Pango: the very layout the label measures itself with
// (platform/toolkit/TextLayout.h) across the label's bounds, so its lines wrap and end in "…"
// exactly where layout made room for them, centred vertically as labels are. Text a clipping
// label has no room for is cut at its bounds.
#include "platform/foundation/Geometry.h"
#include "platform/runtime/Send.h"

#include <cairo.h>

namespace sim {

void paintLabel(cairo_t* cr, id label, CGRect bounds);

} // namespace sim
