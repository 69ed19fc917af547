/*
 * Builds the whole colour table once, in the constructor, so that a lookup per pixel is a single
 * array read. The stops are sorted, then for each of the evenly spaced positions the neighbouring
 * stops are found, mixed as premultiplied doubles and only then rounded to 8 bits.
 */
#include "sim/render/GradientRamp.h"

#include <algorithm>
#include <cmath>

namespace sim {

namespace {

struct Premultiplied {
    double alpha, red, green, blue;
};

Premultiplied premultiplied(const std::array<double, 4>& rgba)
{
    const double a = std::clamp(rgba[3], 0.0, 1.0);
    return { a, std::clamp(rgba[0], 0.0, 1.0) * a, std::clamp(rgba[1], 0.0, 1.0) * a,
        std::clamp(rgba[2], 0.0, 1.0) * a };
}

// No colour channel may exceed alpha in a premultiplied pixel, so each is capped at it after
// rounding.
uint32_t pixelOf(const Premultiplied& c)
{
    auto channel = [](double v) { return static_cast<uint32_t>(std::lround(std::clamp(v, 0.0, 1.0) * 255)); };
    const uint32_t a = channel(c.alpha);
    return packPixel(a, std::min(channel(c.red), a), std::min(channel(c.green), a), std::min(channel(c.blue), a));
}

} // namespace

GradientRamp::GradientRamp(std::vector<GradientStop> stops)
{
    // The table starts out zeroed, which is the clear pixel.
    if (stops.empty())
        return;
    std::stable_sort(
        stops.begin(), stops.end(), [](const GradientStop& a, const GradientStop& b) { return a.offset < b.offset; });
    for (int i = 0; i <= kSteps; ++i) {
        const double t = static_cast<double>(i) / kSteps;
        // The last stop at or before t and the first after it.
        size_t after = 0;
        // With two stops at 0.5, the search at t = 0.5 passes both, so the later one's colour
        // applies from there on.
        while (after < stops.size() && stops[after].offset <= t)
            ++after;
        Premultiplied colour {};
        if (after == 0) {
            colour = premultiplied(stops.front().rgba);
        } else if (after == stops.size()) {
            colour = premultiplied(stops.back().rgba);
        } else {
            const GradientStop& a = stops[after - 1];
            const GradientStop& b = stops[after];
            const double span = b.offset - a.offset;
            // Stops at 0.25 and 0.75 with t = 0.375 give w = 0.125 / 0.5 = 0.25, a quarter of the
            // way to the second.
            const double w = span > 0 ? (t - a.offset) / span : 1;
            const Premultiplied pa = premultiplied(a.rgba), pb = premultiplied(b.rgba);
            colour = { pa.alpha + (pb.alpha - pa.alpha) * w, pa.red + (pb.red - pa.red) * w,
                pa.green + (pb.green - pa.green) * w, pa.blue + (pb.blue - pa.blue) * w };
        }
        m_colours[static_cast<size_t>(i)] = pixelOf(colour);
    }
}

} // namespace sim
