#include "sim/render/ColourFilters.h"

#include <algorithm>
#include <cmath>

namespace sim {

namespace {

inline uint32_t clampedChannel(double value, uint32_t alpha)
{
    return static_cast<uint32_t>(std::clamp(std::lround(value), 0L, static_cast<long>(alpha)));
}

inline double unit(double value) { return std::clamp(value, 0.0, 1.0); }

} // namespace

void saturatePixels(PixelView image, double amount)
{
    if (image.empty() || amount == 1)
        return;
    const double s = amount;
    // Rows give red, green and blue from the red, green and blue taken in.
    const double m[3][3] = {
        { 0.2126 + 0.7874 * s, 0.7152 - 0.7152 * s, 0.0722 - 0.0722 * s },
        { 0.2126 - 0.2126 * s, 0.7152 + 0.2848 * s, 0.0722 - 0.0722 * s },
        { 0.2126 - 0.2126 * s, 0.7152 - 0.7152 * s, 0.0722 + 0.9278 * s },
    };
    for (int y = 0; y < image.height; ++y) {
        uint32_t* row = image.row(y);
        for (int x = 0; x < image.width; ++x) {
            const uint32_t p = row[x];
            const uint32_t a = alphaOf(p);
            const double r = redOf(p), g = greenOf(p), b = blueOf(p);
            row[x] = packPixel(a, clampedChannel(m[0][0] * r + m[0][1] * g + m[0][2] * b, a),
                clampedChannel(m[1][0] * r + m[1][1] * g + m[1][2] * b, a),
                clampedChannel(m[2][0] * r + m[2][1] * g + m[2][2] * b, a));
        }
    }
}

void brightenPixels(PixelView image, double amount)
{
    if (image.empty() || amount == 1)
        return;
    for (int y = 0; y < image.height; ++y) {
        uint32_t* row = image.row(y);
        for (int x = 0; x < image.width; ++x) {
            const uint32_t p = row[x];
            const uint32_t a = alphaOf(p);
            row[x] = packPixel(a, clampedChannel(redOf(p) * amount, a), clampedChannel(greenOf(p) * amount, a),
                clampedChannel(blueOf(p) * amount, a));
        }
    }
}

void tintPixels(PixelView image, const std::array<double, 4>& rgba)
{
    const double alpha = unit(rgba[3]);
    if (image.empty() || alpha == 0)
        return;
    const double keep = 1 - alpha;
    const double red = unit(rgba[0]) * alpha * 255, green = unit(rgba[1]) * alpha * 255, blue = unit(rgba[2]) * alpha * 255;
    for (int y = 0; y < image.height; ++y) {
        uint32_t* row = image.row(y);
        for (int x = 0; x < image.width; ++x) {
            const uint32_t p = row[x];
            const uint32_t a = clampedChannel(alpha * 255 + alphaOf(p) * keep, 255);
            row[x] = packPixel(a, clampedChannel(red + redOf(p) * keep, a), clampedChannel(green + greenOf(p) * keep, a),
                clampedChannel(blue + blueOf(p) * keep, a));
        }
    }
}

} // namespace sim
