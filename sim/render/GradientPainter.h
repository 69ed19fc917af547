#pragma once
// Fills a gradient layer's bounds with its gradient: its colours at its locations (evenly
// spread when it has none, or not one per colour) from its start point to its end point, both
// in the unit square of the bounds; the end colours carry on beyond the ends. "radial" draws an
// ellipse centred on the start point that reaches the end point; every other type is axial.
// The gradient is computed pixel by pixel (see GradientFill.h) and composited through the
// context's clip.
#include "sim/render/DeviceBox.h"

#include "platform/foundation/Geometry.h"
#include "platform/runtime/Send.h"

#include <cairo.h>

namespace sim {

// Paints over the current clip of `cr`, in its user space (the layer's coordinates), within
// the device pixels of `limits`.
void paintGradientLayer(cairo_t* cr, id gradientLayer, CGRect bounds, DeviceBox limits);

} // namespace sim
