#include "sim/render/GradientPainter.h"

#include "sim/dump/DumpValues.h"
#include "sim/render/LayerStyle.h"

#include "platform/foundation/NSString.h"

#include <cmath>
#include <vector>

namespace sim {

namespace {

struct ColourStop {
    double offset;
    Rgba colour;
};

std::vector<ColourStop> stopsOf(id gradientLayer)
{
    std::vector<ColourStop> stops;
    for (id colour : arrayItems(send<id()>(gradientLayer, SEL_("colors"))))
        stops.push_back({ 0, colourOf(colour).value_or(Rgba { 0, 0, 0, 0 }) });
    const std::vector<id> locations = arrayItems(send<id()>(gradientLayer, SEL_("locations")));
    for (size_t i = 0; i < stops.size(); ++i) {
        stops[i].offset = locations.size() == stops.size() ? send<double()>(locations[i], SEL_("doubleValue"))
            : stops.size() > 1                              ? static_cast<double>(i) / static_cast<double>(stops.size() - 1)
                                                            : 0.0;
    }
    return stops;
}

} // namespace

void paintGradientLayer(cairo_t* cr, id gradientLayer, CGRect bounds)
{
    const std::vector<ColourStop> stops = stopsOf(gradientLayer);
    if (stops.empty())
        return;
    const CGPoint start = send<CGPoint()>(gradientLayer, SEL_("startPoint"));
    const CGPoint end = send<CGPoint()>(gradientLayer, SEL_("endPoint"));
    const CGPoint from = CGPointMake(bounds.origin.x + start.x * bounds.size.width, bounds.origin.y + start.y * bounds.size.height);
    const CGPoint to = CGPointMake(bounds.origin.x + end.x * bounds.size.width, bounds.origin.y + end.y * bounds.size.height);

    cairo_pattern_t* pattern = nullptr;
    if (NSStringView(send<id()>(gradientLayer, SEL_("type"))) == "radial") {
        // A unit circle stretched to the ellipse through the end point.
        const double rx = std::abs(to.x - from.x), ry = std::abs(to.y - from.y);
        if (!(rx > 0) || !(ry > 0)) {
            const Rgba& last = stops.back().colour;
            cairo_set_source_rgba(cr, last[0], last[1], last[2], last[3]);
            cairo_paint(cr);
            return;
        }
        pattern = cairo_pattern_create_radial(0, 0, 0, 0, 0, 1);
        cairo_matrix_t matrix;
        cairo_matrix_init(&matrix, 1 / rx, 0, 0, 1 / ry, -from.x / rx, -from.y / ry);
        cairo_pattern_set_matrix(pattern, &matrix);
    } else {
        pattern = cairo_pattern_create_linear(from.x, from.y, to.x, to.y);
    }
    for (const ColourStop& stop : stops)
        cairo_pattern_add_color_stop_rgba(pattern, stop.offset, stop.colour[0], stop.colour[1], stop.colour[2], stop.colour[3]);
    cairo_pattern_set_extend(pattern, CAIRO_EXTEND_PAD);
    cairo_set_source(cr, pattern);
    cairo_paint(cr);
    cairo_pattern_destroy(pattern);
}

} // namespace sim
