#pragma once
// Paints a material layer: what has been drawn behind it, within its outline, blurred with a
// Gaussian of sigma = the recipe's blur radius in points, drawn at 1 + zoom about the layer's
// centre, then saturated and brightened as the CSS filters do (brightness(1 + the recipe's
// brightness offset)), each step clamped, then the recipe's tint laid over; the result is
// painted with the layer's weighting as its alpha. Beyond the edges of the screen the backdrop
// is mirrored, so edges do not darken.
//
// The painter borrows the context and the backdrop for one paint. The backdrop is an ARGB32
// image surface in the context's device space (the whole screen), holding everything drawn so
// far; anything else paints nothing.
#include "sim/render/DeviceBox.h"
#include "sim/render/ShapePath.h"

#include "platform/materials/MaterialSettings.h"

#include <cairo.h>

namespace sim {

class MaterialPainter {
public:
    MaterialPainter(cairo_t* cr, double scale, DeviceBox limits);

    void paint(const device::MaterialSettings& settings, const LayerShape& shape, cairo_surface_t* backdrop) const;

private:
    cairo_t* m_cr { nullptr };
    double m_scale { 1 };
    DeviceBox m_limits {};
};

} // namespace sim
