#include "sim/render/ColourFilters.h"

#include "sim/render/DrawingThreads.h"
#include "sim/render/PixelLoops.h"

#include <algorithm>
#include <cmath>
#include <cstdint>

namespace sim {

namespace {

// Factors in 16.16 fixed point; products of a channel (0..255) with factors up to a few
// hundred stay well inside 32 bits.
constexpr int kOne = 1 << 16;
constexpr int kHalf = 1 << 15;

int fixed(double factor) { return static_cast<int>(std::lround(std::clamp(factor, -30000.0, 30000.0) * kOne)); }

// A fixed-point sum rounded to the nearest whole value and clamped to 0..alpha.
inline uint32_t clampedChannel(int64_t value, uint32_t alpha)
{
    const int64_t rounded = (value + kHalf) >> 16;
    return static_cast<uint32_t>(std::clamp<int64_t>(rounded, 0, alpha));
}

inline double unit(double value) { return std::clamp(value, 0.0, 1.0); }

// saturate(amount) of one pixel. Rows give red, green and blue from the red, green and blue
// taken in.
struct Saturate {
    explicit Saturate(double s)
        : m {
            { fixed(0.2126 + 0.7874 * s), fixed(0.7152 - 0.7152 * s), fixed(0.0722 - 0.0722 * s) },
            { fixed(0.2126 - 0.2126 * s), fixed(0.7152 + 0.2848 * s), fixed(0.0722 - 0.0722 * s) },
            { fixed(0.2126 - 0.2126 * s), fixed(0.7152 - 0.7152 * s), fixed(0.0722 + 0.9278 * s) },
        }
    {
    }
    uint32_t operator()(uint32_t p) const
    {
        const uint32_t a = alphaOf(p);
        const int64_t r = redOf(p), g = greenOf(p), b = blueOf(p);
        return packPixel(a, clampedChannel(m[0][0] * r + m[0][1] * g + m[0][2] * b, a),
            clampedChannel(m[1][0] * r + m[1][1] * g + m[1][2] * b, a),
            clampedChannel(m[2][0] * r + m[2][1] * g + m[2][2] * b, a));
    }
    int m[3][3];
};

// The level (0..255) each channel value gives under value -> round(offset + value x factor),
// in fixed point; a channel's result is that clamped to its pixel's alpha.
std::array<uint8_t, 256> levels(int64_t offset, int64_t factor)
{
    std::array<uint8_t, 256> table {};
    for (uint32_t value = 0; value < table.size(); ++value)
        table[value] = static_cast<uint8_t>(clampedChannel(offset + value * factor, 255));
    return table;
}

// brightness(amount) of one pixel.
struct Brighten {
    explicit Brighten(double amount)
        : factor(fixed(std::max(amount, 0.0)))
        , level(levels(0, factor))
    {
    }
    uint32_t operator()(uint32_t p) const
    {
        const uint32_t a = alphaOf(p);
        return packPixel(a, std::min<uint32_t>(level[redOf(p)], a), std::min<uint32_t>(level[greenOf(p)], a),
            std::min<uint32_t>(level[blueOf(p)], a));
    }
    int factor;
    std::array<uint8_t, 256> level;
};

// out = tint (premultiplied) + pixel x (1 - tint alpha), in fixed point.
struct Tint {
    explicit Tint(const std::array<double, 4>& rgba)
        : alpha(unit(rgba[3]))
        , keep(fixed(1 - alpha))
        , offset { fixed(alpha * 255), fixed(unit(rgba[0]) * alpha * 255), fixed(unit(rgba[1]) * alpha * 255),
            fixed(unit(rgba[2]) * alpha * 255) }
        , alphaLevel(levels(offset[0], keep))
        , redLevel(levels(offset[1], keep))
        , greenLevel(levels(offset[2], keep))
        , blueLevel(levels(offset[3], keep))
    {
    }
    uint32_t operator()(uint32_t p) const
    {
        const uint32_t a = alphaLevel[alphaOf(p)];
        return packPixel(a, std::min<uint32_t>(redLevel[redOf(p)], a), std::min<uint32_t>(greenLevel[greenOf(p)], a),
            std::min<uint32_t>(blueLevel[blueOf(p)], a));
    }
    double alpha;
    int keep;
    std::array<int, 4> offset; // alpha, red, green, blue
    std::array<uint8_t, 256> alphaLevel, redLevel, greenLevel, blueLevel;
};

// The three steps at once in 32-bit arithmetic, for factors small enough that no sum leaves
// 32 bits (all but extreme amounts): the same rounding and clamping as the steps one by one,
// without branches or tables, so the loop vectorises.
struct FusedSteps {
    // Saturation factors up to this (in fixed point) keep three products of a channel below
    // 2^31, and so do brightness factors up to the second.
    static constexpr int kLargestSaturation = 40 * kOne;
    static constexpr int kLargestBrightness = 100 * kOne;

    static bool fits(const Saturate& saturate, const Brighten& brighten)
    {
        for (const auto& row : saturate.m) {
            for (int factor : row) {
                if (std::abs(factor) > kLargestSaturation)
                    return false;
            }
        }
        return brighten.factor <= kLargestBrightness;
    }

    static int32_t rounded(int32_t value) { return (value + kHalf) >> 16; }
    static int32_t clamped(int32_t value, int32_t high) { return std::clamp(value, 0, high); }

    uint32_t operator()(uint32_t p) const
    {
        const auto a = static_cast<int32_t>(alphaOf(p));
        const int32_t in[3]
            = { static_cast<int32_t>(redOf(p)), static_cast<int32_t>(greenOf(p)), static_cast<int32_t>(blueOf(p)) };
        const int32_t tintedAlpha = clamped(rounded(tint.offset[0] + a * tint.keep), 255);
        uint32_t out[3];
        for (int i = 0; i < 3; ++i) {
            const int32_t saturated
                = clamped(rounded(saturate.m[i][0] * in[0] + saturate.m[i][1] * in[1] + saturate.m[i][2] * in[2]), a);
            const int32_t brightened = std::min(clamped(rounded(saturated * brighten.factor), 255), a);
            out[i] = static_cast<uint32_t>(
                std::min(clamped(rounded(tint.offset[i + 1] + brightened * tint.keep), 255), tintedAlpha));
        }
        return packPixel(static_cast<uint32_t>(tintedAlpha), out[0], out[1], out[2]);
    }

    const Saturate& saturate;
    const Brighten& brighten;
    const Tint& tint;
};

template<class Step>
LUMIQA_INLINE void applyToRows(PixelView image, int begin, int end, const Step& step)
{
    for (int y = begin; y < end; ++y) {
        uint32_t* row = image.row(y);
        for (int x = 0; x < image.width; ++x)
            row[x] = step(row[x]);
    }
}

template<class Step>
void applyToPixels(PixelView image, const Step& step)
{
    splitWork(image.height, static_cast<long>(image.width) * image.height, 1,
        [&](int begin, int end) { applyToRows(image, begin, end, step); });
}

LUMIQA_PIXEL_LOOP void applyFused(PixelView image, int begin, int end, const FusedSteps& steps)
{
    applyToRows(image, begin, end, steps);
}

} // namespace

void saturatePixels(PixelView image, double amount)
{
    if (image.empty() || amount == 1)
        return;
    applyToPixels(image, Saturate(amount));
}

void brightenPixels(PixelView image, double amount)
{
    if (image.empty() || amount == 1)
        return;
    applyToPixels(image, Brighten(amount));
}

void tintPixels(PixelView image, const std::array<double, 4>& rgba)
{
    const Tint tint(rgba);
    if (image.empty() || tint.alpha == 0)
        return;
    applyToPixels(image, tint);
}

void adjustPixels(PixelView image, double saturation, double brightness, const std::array<double, 4>& rgba)
{
    const Tint tint(rgba);
    const bool saturates = saturation != 1, brightens = brightness != 1, tints = tint.alpha != 0;
    if (image.empty() || !(saturates || brightens || tints))
        return;
    const Saturate saturate(saturation);
    const Brighten brighten(brightness);
    if (FusedSteps::fits(saturate, brighten)) {
        const FusedSteps steps { saturate, brighten, tint };
        splitWork(image.height, static_cast<long>(image.width) * image.height, 1,
            [&](int begin, int end) { applyFused(image, begin, end, steps); });
        return;
    }
    applyToPixels(image, [&](uint32_t p) {
        if (saturates)
            p = saturate(p);
        if (brightens)
            p = brighten(p);
        return tints ? tint(p) : p;
    });
}

} // namespace sim
