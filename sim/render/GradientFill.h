#pragma once
// Filling pixels with a gradient, by the position of each pixel's centre along it. `out`'s
// pixel (0, 0) covers the device pixel (originX, originY); the gradient's points are in
// device pixels too.
#include "sim/render/GradientRamp.h"
#include "sim/render/PixelView.h"

namespace sim {

// Position 0 at `from`, 1 at `to`, constant across the line between them. When the two points
// coincide every pixel takes position 1.
void fillAxialGradient(PixelView out, int originX, int originY, double fromX, double fromY, double toX, double toY,
    const GradientRamp& ramp);

// Position 0 at the centre, 1 on the ellipse with the given radii.
void fillRadialGradient(PixelView out, int originX, int originY, double centreX, double centreY, double radiusX,
    double radiusY, const GradientRamp& ramp);

} // namespace sim
