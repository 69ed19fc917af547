#pragma once
// Paints a material layer: what has been drawn behind it, within its outline, blurred with a
// Gaussian of sigma = the recipe's blur radius in points, drawn at 1 + zoom about the layer's
// centre, then saturated and brightened as the CSS filters do (brightness(1 + the recipe's
// brightness offset)), each step clamped, then the recipe's tint laid over; the result is
// painted with the layer's weighting as its alpha. Beyond the edges of the screen the backdrop
// is mirrored, so edges do not darken.
//
// The painter borrows the context for one paint and asks `backdrop` for the pixels behind it:
// given the device box it will read (mirrored positions included), it answers an ARGB32 image
// surface in the context's device space (the whole screen) holding everything drawn so far
// there; anything else paints nothing. The material is put through its outline's coverage as
// the frame's `shapes` keep it, at its weighting.
#include "sim/render/DeviceBox.h"
#include "sim/render/ShapeMasks.h"
#include "sim/render/ShapePath.h"

#include "platform/materials/MaterialSettings.h"

#include <cairo.h>

#include <functional>

namespace sim {

using BackdropSource = std::function<cairo_surface_t*(const DeviceBox& read)>;

class MaterialPainter {
public:
    MaterialPainter(cairo_t* cr, double scale, DeviceBox limits, ShapeMasks& shapes);

    void paint(const device::MaterialSettings& settings, const LayerShape& shape, const BackdropSource& backdrop) const;

private:
    cairo_t* m_cr { nullptr };
    double m_scale { 1 };
    DeviceBox m_limits {};
    ShapeMasks& m_shapes;
};

} // namespace sim
