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
#include "sim/render/CairoImage.h"
#include "sim/render/DeviceBox.h"
#include "sim/render/ShapeMasks.h"
#include "sim/render/ShapePath.h"

#include "platform/materials/MaterialSettings.h"

#include <cairo.h>

#include <functional>
#include <optional>

namespace sim {

using BackdropSource = std::function<cairo_surface_t*(const DeviceBox& read)>;

class MaterialPainter {
public:
    MaterialPainter(cairo_t* cr, double scale, DeviceBox limits, ShapeMasks& shapes);

    void paint(const device::MaterialSettings& settings, const LayerShape& shape, const BackdropSource& backdrop) const;

private:
    // Where a material reads and paints, in device pixels: the output box, the zoom about the
    // layer's centre, the blur's sigma, and the backdrop box the zoomed output reads with the
    // blur's margin around it.
    struct MaterialArea {
        DeviceBox out {};
        double zoom { 1 };
        double sigma { 0 };
        double centreX { 0 };
        double centreY { 0 };
        int margin { 0 };
        DeviceBox source {};
    };
    // An image and the device position of its top-left pixel.
    struct PlacedImage {
        CairoImage image;
        int x { 0 };
        int y { 0 };
    };

    // The four steps of a paint: where it reads and paints (none when nothing is shown), the
    // blurred backdrop (none when the backdrop cannot be read), the pixels zoomed and their
    // colours adjusted, and those painted through the outline at the weighting.
    std::optional<MaterialArea> areaOf(const device::MaterialSettings& settings, const LayerShape& shape) const;
    static std::optional<PlacedImage> blurredBackdrop(const MaterialArea& area, const BackdropSource& backdrop);
    static PlacedImage zoomedAndAdjusted(
        PlacedImage blurred, const MaterialArea& area, const device::MaterialSettings& settings);
    void paintThroughOutline(
        const PlacedImage& shown, const LayerShape& shape, const DeviceBox& out, double weighting) const;

    cairo_t* m_cr { nullptr };
    double m_scale { 1 };
    DeviceBox m_limits {};
    ShapeMasks& m_shapes;
};

} // namespace sim
