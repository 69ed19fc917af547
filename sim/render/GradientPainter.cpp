/*
 * Paints a gradient in two stages: the layer's colours and locations become stops and then a ramp,
 * and an off-screen image is filled from that ramp and composited onto the context. The image
 * covers only the device pixels that can show, so the fill works in device space while the layer's
 * points start in user space.
 */
#include "sim/render/GradientPainter.h"

#include "sim/render/CairoImage.h"
#include "sim/render/GradientFill.h"
#include "sim/render/GradientRamp.h"
#include "sim/render/LayerStyle.h"

#include "platform/foundation/CollectionMessages.h"
#include "platform/foundation/NSArray.h"
#include "platform/foundation/NSString.h"
#include "platform/toolkit/LayerMessages.h"

#include <cmath>
#include <vector>

namespace sim {

namespace {

// Locations count only when there is one for each colour; otherwise all are dropped and the stops
// spread evenly, so three colours land at 0, 0.5 and 1. A lone colour takes 0, which avoids
// dividing by zero.
std::vector<GradientStop> stopsOf(id gradientLayer)
{
    std::vector<GradientStop> stops;
    // A colour that cannot be converted becomes clear but keeps its place, so later colours still
    // match their locations by index.
    for (id colour : NSArrayObjects(colorsOf(gradientLayer)))
        stops.push_back({ 0, colourOf(colour).value_or(Rgba { 0, 0, 0, 0 }) });
    const std::vector<id> locations = NSArrayObjects(locationsOf(gradientLayer));
    for (size_t i = 0; i < stops.size(); ++i) {
        stops[i].offset = locations.size() == stops.size() ? doubleValueOf(locations[i])
            : stops.size() > 1 ? static_cast<double>(i) / static_cast<double>(stops.size() - 1)
                               : 0.0;
    }
    return stops;
}

} // namespace

void paintGradientLayer(cairo_t* cr, id gradientLayer, CGRect bounds, DeviceBox limits)
{
    std::vector<GradientStop> stops = stopsOf(gradientLayer);
    if (stops.empty())
        return;
    const DeviceBox box = deviceBoxOf(cr, bounds.origin.x, bounds.origin.y, bounds.size.width, bounds.size.height)
                              .intersected(deviceClipBox(cr))
                              .intersected(limits);
    if (box.empty())
        return;
    const GradientRamp ramp(std::move(stops));
    const CGPoint start = startPointOf(gradientLayer);
    const CGPoint end = endPointOf(gradientLayer);
    double fromX = bounds.origin.x + start.x * bounds.size.width,
           fromY = bounds.origin.y + start.y * bounds.size.height;
    double toX = bounds.origin.x + end.x * bounds.size.width, toY = bounds.origin.y + end.y * bounds.size.height;
    // This must come before the matrix is reset below, while it still maps the layer's
    // coordinates.
    cairo_user_to_device(cr, &fromX, &fromY);
    cairo_user_to_device(cr, &toX, &toY);

    CairoImage fill(box.width, box.height);
    // The radii are the distances along each device axis: a start of (10, 10) and an end of (40,
    // 50) give 30 and 40.
    if (NSStringView(send<id()>(gradientLayer, SEL_("type"))) == "radial")
        fillRadialGradient(
            fill.pixels(), box.x, box.y, fromX, fromY, std::abs(toX - fromX), std::abs(toY - fromY), ramp);
    else
        fillAxialGradient(fill.pixels(), box.x, box.y, fromX, fromY, toX, toY, ramp);
    fill.markDirty();

    cairo_save(cr);
    // With the identity matrix, the box's corner is read as device pixels. The clip stays in
    // force, and the restore gives the caller its own matrix and source back.
    cairo_identity_matrix(cr);
    cairo_set_source_surface(cr, fill.surface(), box.x, box.y);
    cairo_paint(cr);
    cairo_restore(cr);
}

} // namespace sim
