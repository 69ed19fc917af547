#include "sim/render/Wallpaper.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>
#include <numbers>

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

constexpr int kRidgeCount = 3;
constexpr int kRidgeDetail = 7; // 2^7 segments across the screen
constexpr int kConfettiCount = 70;
// The grain's reach, in colour levels either way.
constexpr int kGrainLevels = 7;

void drawSun(cairo_t* cr, double w, double h)
{
    const double x = 0.72 * w, y = 0.2 * h, radius = 0.16 * std::min(w, h);
    cairo_pattern_t* glow = cairo_pattern_create_radial(x, y, radius, x, y, radius * 2.6);
    cairo_pattern_add_color_stop_rgba(glow, 0, 1.0, 0.85, 0.55, 0.55);
    cairo_pattern_add_color_stop_rgba(glow, 1, 1.0, 0.85, 0.55, 0.0);
    cairo_set_source(cr, glow);
    cairo_paint(cr);
    cairo_pattern_destroy(glow);
    cairo_new_path(cr);
    cairo_arc(cr, x, y, radius, 0, 2 * std::numbers::pi);
    cairo_set_source_rgb(cr, 1.0, 0.93, 0.72);
    cairo_fill(cr);
}

// Mountain ridges, far to near, each a jagged line made by midpoint displacement: crisp edges
// and bands of colour across the lower half, where the dock and the icons' glass sit.
void drawRidges(cairo_t* cr, double w, double h, FixedRandom& random)
{
    constexpr std::array<Colour, kRidgeCount> kRidgeColours { {
        { 0.42, 0.26, 0.60 },
        { 0.26, 0.22, 0.52 },
        { 0.12, 0.24, 0.40 },
    } };
    constexpr int kPoints = (1 << kRidgeDetail) + 1;
    for (int ridge = 0; ridge < kRidgeCount; ++ridge) {
        std::array<double, kPoints> heights {};
        const double base = (0.52 + 0.14 * ridge) * h;
        heights.front() = base - random.next() * 0.08 * h;
        heights.back() = base - random.next() * 0.08 * h;
        double spread = 0.16 * h;
        for (int step = kPoints - 1; step > 1; step /= 2) {
            for (int at = step / 2; at < kPoints; at += step)
                heights[at] = (heights[at - step / 2] + heights[at + step / 2]) / 2 + (random.next() - 0.5) * spread;
            spread *= 0.55; // finer steps, smaller jags
        }
        cairo_new_path(cr);
        cairo_move_to(cr, 0, h);
        for (int at = 0; at < kPoints; ++at)
            cairo_line_to(cr, w * at / (kPoints - 1), heights[at]);
        cairo_line_to(cr, w, h);
        cairo_close_path(cr);
        const Colour& colour = kRidgeColours[ridge];
        cairo_pattern_t* fill = cairo_pattern_create_linear(0, base - 0.2 * h, 0, h);
        cairo_pattern_add_color_stop_rgb(fill, 0, colour.red * 1.5, colour.green * 1.4, colour.blue * 1.3);
        cairo_pattern_add_color_stop_rgb(fill, 1, colour.red, colour.green, colour.blue);
        cairo_set_source(cr, fill);
        cairo_fill(cr);
        cairo_pattern_destroy(fill);
    }
}

// Small crisp circles and squares of colour scattered over the picture: fine detail that a blur
// visibly softens and that saturation visibly deepens.
void drawConfetti(cairo_t* cr, double w, double h, FixedRandom& random)
{
    const double unit = std::min(w, h);
    for (int i = 0; i < kConfettiCount; ++i) {
        const double x = random.next() * w;
        const double y = random.next() * 0.96 * h;
        const double size = (0.012 + 0.03 * random.next()) * unit;
        const Colour& colour
            = kBlobColours[static_cast<size_t>(random.next() * kBlobColours.size()) % kBlobColours.size()];
        cairo_new_path(cr);
        if (i % 2 == 0)
            cairo_arc(cr, x, y, size / 2, 0, 2 * std::numbers::pi);
        else
            cairo_rectangle(cr, x - size / 2, y - size / 2, size, size);
        cairo_set_source_rgba(cr, colour.red, colour.green, colour.blue, 0.9);
        cairo_fill(cr);
    }
}

// A fine grain over everything, as a photograph has: each pixel's channels moved by a few
// levels from a hash of its position, the same on every run.
void addGrain(CairoImage& image)
{
    const PixelView pixels = image.pixels();
    for (int y = 0; y < pixels.height; ++y) {
        uint32_t* row = pixels.row(y);
        for (int x = 0; x < pixels.width; ++x) {
            uint32_t hash = static_cast<uint32_t>(x) * 0x9e3779b1U ^ static_cast<uint32_t>(y) * 0x85ebca77U;
            hash ^= hash >> 15;
            hash *= 0x2c1b3c6dU;
            hash ^= hash >> 12;
            const int shift = static_cast<int>(hash % (2 * kGrainLevels + 1)) - kGrainLevels;
            const auto moved = [shift](uint32_t channel) {
                return static_cast<uint32_t>(std::clamp(static_cast<int>(channel) + shift, 0, 255));
            };
            const uint32_t pixel = row[x];
            row[x] = packPixel(alphaOf(pixel), moved(redOf(pixel)), moved(greenOf(pixel)), moved(blueOf(pixel)));
        }
    }
    image.markDirty();
}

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
    drawSun(cr, w, h);
    drawRidges(cr, w, h, random);
    drawConfetti(cr, w, h, random);
    context.reset();
    cairo_surface_flush(image.surface());
    addGrain(image);
    return image;
}

} // namespace sim
