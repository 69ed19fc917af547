#include "sim/render/Wallpaper.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>

namespace sim {

namespace {

constexpr uint64_t kWallpaperStart = 0x4c756d697161ULL;
constexpr int kBlobCount = 9;

// A small generator of our own (SplitMix64), so the picture does not depend on how a
// standard library spreads its random numbers.
class FixedRandom {
public:
    explicit FixedRandom(uint64_t start)
        : m_state(start)
    {
    }
    double next()
    {
        uint64_t z = (m_state += 0x9e3779b97f4a7c15ULL);
        z = (z ^ (z >> 30)) * 0xbf58476d1ce4e5b9ULL;
        z = (z ^ (z >> 27)) * 0x94d049bb133111ebULL;
        z ^= z >> 31;
        return static_cast<double>(z >> 11) / static_cast<double>(1ULL << 53);
    }

private:
    uint64_t m_state;
};

struct Colour {
    double red, green, blue;
};

constexpr std::array<Colour, 6> kBlobColours { {
    { 1.00, 0.42, 0.21 }, // orange
    { 0.98, 0.20, 0.55 }, // pink
    { 0.18, 0.85, 0.80 }, // teal
    { 1.00, 0.82, 0.20 }, // yellow
    { 0.35, 0.45, 1.00 }, // blue
    { 0.62, 0.30, 0.95 }, // violet
} };

} // namespace

CairoImage makeWallpaper(int width, int height)
{
    CairoImage image(width, height);
    CairoContext context = makeContext(image.surface());
    cairo_t* cr = context.get();
    const double w = image.width(), h = image.height();

    cairo_pattern_t* base = cairo_pattern_create_linear(0, 0, w, h);
    cairo_pattern_add_color_stop_rgb(base, 0.0, 0.10, 0.07, 0.32);
    cairo_pattern_add_color_stop_rgb(base, 0.5, 0.45, 0.12, 0.48);
    cairo_pattern_add_color_stop_rgb(base, 1.0, 0.95, 0.42, 0.30);
    cairo_set_source(cr, base);
    cairo_paint(cr);
    cairo_pattern_destroy(base);

    FixedRandom random(kWallpaperStart);
    const double unit = std::min(w, h);
    for (int i = 0; i < kBlobCount; ++i) {
        const double x = (0.05 + 0.9 * random.next()) * w;
        const double y = (0.05 + 0.9 * random.next()) * h;
        const double radius = (0.35 + 0.45 * random.next()) * unit;
        const Colour& colour = kBlobColours[static_cast<size_t>(i) % kBlobColours.size()];
        cairo_pattern_t* blob = cairo_pattern_create_radial(x, y, 0, x, y, radius);
        cairo_pattern_add_color_stop_rgba(blob, 0.0, colour.red, colour.green, colour.blue, 0.85);
        cairo_pattern_add_color_stop_rgba(blob, 0.6, colour.red, colour.green, colour.blue, 0.35);
        cairo_pattern_add_color_stop_rgba(blob, 1.0, colour.red, colour.green, colour.blue, 0.0);
        cairo_set_source(cr, blob);
        cairo_paint(cr);
        cairo_pattern_destroy(blob);
    }

    // Two light diagonal bands, for edges a blur can be seen on.
    for (int band = 0; band < 2; ++band) {
        const double at = (0.3 + 0.4 * band + 0.1 * random.next()) * h;
        cairo_new_path(cr);
        cairo_move_to(cr, 0, at);
        cairo_curve_to(cr, w * 0.35, at - 0.12 * h, w * 0.65, at + 0.12 * h, w, at - 0.05 * h);
        cairo_line_to(cr, w, at + 0.02 * h);
        cairo_curve_to(cr, w * 0.65, at + 0.16 * h, w * 0.35, at - 0.06 * h, 0, at + 0.05 * h);
        cairo_close_path(cr);
        cairo_set_source_rgba(cr, 1, 1, 1, 0.18);
        cairo_fill(cr);
    }
    context.reset();
    cairo_surface_flush(image.surface());
    return image;
}

} // namespace sim
