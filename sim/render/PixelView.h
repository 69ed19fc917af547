#pragma once
// Pixels as the renderer keeps them: premultiplied alpha, one 32-bit word per pixel with alpha
// in the top byte, then red, green and blue (the layout of Cairo's ARGB32 image surfaces, so a
// surface's memory can be handed to the pixel code as it is).
//
// Shadow masks keep alpha alone, one byte per pixel (Cairo's A8 surfaces): an AlphaView.
//
// A view does not own its pixels: it points into a PixelBuffer or a Cairo surface, which must
// outlive it.
#include <cstddef>
#include <cstdint>

namespace sim {

template<class Pixel>
struct BasicPixelView {
    Pixel* pixels { nullptr };
    int width { 0 };
    int height { 0 };
    int stride { 0 }; // pixels from the start of one row to the start of the next

    Pixel* row(int y) const { return pixels + static_cast<ptrdiff_t>(y) * stride; }
    Pixel& at(int x, int y) const { return row(y)[x]; }
    bool empty() const { return width <= 0 || height <= 0 || !pixels; }
};

using PixelView = BasicPixelView<uint32_t>;
using AlphaView = BasicPixelView<uint8_t>;

inline constexpr uint32_t packPixel(uint32_t alpha, uint32_t red, uint32_t green, uint32_t blue)
{
    return alpha << 24 | red << 16 | green << 8 | blue;
}
inline constexpr uint32_t alphaOf(uint32_t pixel) { return pixel >> 24; }
inline constexpr uint32_t redOf(uint32_t pixel) { return pixel >> 16 & 0xff; }
inline constexpr uint32_t greenOf(uint32_t pixel) { return pixel >> 8 & 0xff; }
inline constexpr uint32_t blueOf(uint32_t pixel) { return pixel & 0xff; }

} // namespace sim
