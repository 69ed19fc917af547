#pragma once
// An owned block of renderer pixels or alpha values (see PixelView.h for their layout), for the scratch images
// of blurs and materials. It owns its memory and is moved, never copied by accident.
#include "sim/render/PixelView.h"

#include <vector>

namespace sim {

// A width x height block of pixels, rows packed with no gap, all transparent at first.
template<class Pixel>
class BasicPixelBuffer {
public:
    BasicPixelBuffer() = default;
    BasicPixelBuffer(int width, int height)
        : m_pixels(static_cast<size_t>(width > 0 ? width : 0) * static_cast<size_t>(height > 0 ? height : 0))
        , m_width(width > 0 ? width : 0)
        , m_height(height > 0 ? height : 0)
    {
    }

    BasicPixelView<Pixel> view() { return { m_pixels.data(), m_width, m_height, m_width }; }
    BasicPixelView<const Pixel> view() const { return { m_pixels.data(), m_width, m_height, m_width }; }
    int width() const { return m_width; }
    int height() const { return m_height; }

private:
    std::vector<Pixel> m_pixels;
    int m_width { 0 };
    int m_height { 0 };
};

using PixelBuffer = BasicPixelBuffer<uint32_t>;
using AlphaBuffer = BasicPixelBuffer<uint8_t>;

} // namespace sim
