#pragma once
// ImageDifference: how two drawings of one surface differ, pixel by pixel — the largest
// change of any channel, how many pixels change by more than a tolerance, the square where
// the change is sharpest, and a picture of the changes.
#include "sim/render/CairoImage.h"

#include <cstdint>
#include <vector>

namespace sim {

struct PixelSquare {
    int x { 0 };
    int y { 0 };
    int side { 0 };
};

class ImageDifference {
public:
    // Throws std::invalid_argument when the two images are not the same size.
    ImageDifference(const CairoImage& before, const CairoImage& after);

    int width() const { return m_width; }
    int height() const { return m_height; }
    // The largest change of one channel (alpha, red, green or blue) at any pixel, 0...255.
    int largest() const { return m_largest; }
    // How many pixels have a channel that changed by more than `tolerance`.
    long pixelsBeyond(int tolerance) const;
    // The square of `side` pixels (at most the image's smaller side) where the change varies
    // most from pixel to pixel: the edges of what changed (a hairline rim, an inner shadow, a
    // platter's outline) rather than the inside of a wide, even retint. The first such square
    // in reading order; the top left one when nothing changed.
    PixelSquare sharpestSquare(int side) const;
    // after − before, channel by channel, `gain` times over, on mid grey: grey where nothing
    // changed, lighter where the after image is lighter, darker where it is darker. Opaque.
    CairoImage map(int gain) const;

private:
    int m_width { 0 };
    int m_height { 0 };
    int m_largest { 0 };
    // Per pixel: the signed change of red, green and blue, and the largest change of any
    // channel, alpha included.
    std::vector<int16_t> m_red, m_green, m_blue;
    std::vector<uint8_t> m_most;
};

} // namespace sim
