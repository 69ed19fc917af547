#pragma once
// An owned block of renderer pixels (see PixelView.h for their layout), for the scratch images
// of blurs and materials. It owns its memory and is moved, never copied by accident.
#include "sim/render/PixelView.h"

#include <vector>

namespace sim {

// A width x height block of pixels, rows packed with no gap, all transparent at first.
class PixelBuffer {
public:
    PixelBuffer() = default;
    PixelBuffer(int width, int height)
        : m_pixels(static_cast<size_t>(width > 0 ? width : 0) * static_cast<size_t>(height > 0 ? height : 0))
        , m_width(width > 0 ? width : 0)
        , m_height(height > 0 ? height : 0)
    {
    }

    PixelView view() { return PixelView { m_pixels.data(), m_width, m_height, m_width }; }
    int width() const { return m_width; }
    int height() const { return m_height; }

private:
    std::vector<uint32_t> m_pixels;
    int m_width { 0 };
    int m_height { 0 };
};

} // namespace sim
