/*
 * Compares two equally sized images once, in the constructor, and answers later questions from the
 * stored changes. The signed colour changes feed the map and the search for the sharpest square,
 * while the largest change per pixel, alpha included, feeds the counts. The object keeps no
 * reference to the two images.
 */
#include "sim/gallery/ImageDifference.h"

#include <algorithm>
#include <cstdlib>
#include <stdexcept>
#include <string>

namespace sim {

namespace {

// Both channels become int before the subtraction, since unsigned values would wrap: 0x50 to 0x40
// gives -16. The result lies in -255...255, which is why the colour changes need int16_t.
int channelChange(uint32_t before, uint32_t after, int shift)
{
    return static_cast<int>(after >> shift & 0xff) - static_cast<int>(before >> shift & 0xff);
}

} // namespace

ImageDifference::ImageDifference(const CairoImage& before, const CairoImage& after)
{
    const PixelView from = before.pixels();
    const PixelView to = after.pixels();
    if (from.width != to.width || from.height != to.height) {
        throw std::invalid_argument("the images differ in size: " + std::to_string(from.width) + "x"
            + std::to_string(from.height) + " and " + std::to_string(to.width) + "x" + std::to_string(to.height));
    }
    m_width = from.width;
    m_height = from.height;
    const size_t count = static_cast<size_t>(m_width) * static_cast<size_t>(m_height);
    m_red.resize(count);
    m_green.resize(count);
    m_blue.resize(count);
    m_most.resize(count);
    size_t index = 0;
    for (int y = 0; y < m_height; ++y) {
        for (int x = 0; x < m_width; ++x, ++index) {
            const uint32_t a = from.at(x, y);
            const uint32_t b = to.at(x, y);
            const int alpha = channelChange(a, b, 24);
            m_red[index] = static_cast<int16_t>(channelChange(a, b, 16));
            m_green[index] = static_cast<int16_t>(channelChange(a, b, 8));
            m_blue[index] = static_cast<int16_t>(channelChange(a, b, 0));
            // Absolute values, so darkening counts as much as lightening; at most 255, so the
            // result fits the uint8_t below.
            const int most = std::max({ std::abs(alpha), std::abs(static_cast<int>(m_red[index])),
                std::abs(static_cast<int>(m_green[index])), std::abs(static_cast<int>(m_blue[index])) });
            m_most[index] = static_cast<uint8_t>(most);
            m_largest = std::max(m_largest, most);
        }
    }
}

long ImageDifference::pixelsBeyond(int tolerance) const
{
    return std::count_if(m_most.begin(), m_most.end(), [tolerance](uint8_t most) { return most > tolerance; });
}

PixelSquare ImageDifference::sharpestSquare(int side) const
{
    // An 80 by 60 image asked for 100 gets 60. The inner maximum keeps the upper bound at 1 or
    // more even for an image without pixels.
    side = std::clamp(side, 1, std::max(1, std::min(m_width, m_height)));
    if (m_most.empty())
        return { 0, 0, side };
    // How far each pixel's change differs from its left and upper neighbours' changes.
    auto at = [this](int x, int y) { return static_cast<size_t>(y) * static_cast<size_t>(m_width) + x; };
    // Compares changes, not colours: neighbours that changed by 10 and 10 score 0, by 10 and 30
    // score 20. An even retint therefore scores only along its outline.
    auto step = [this](size_t a, size_t b) {
        return std::max(
            { std::abs(m_red[a] - m_red[b]), std::abs(m_green[a] - m_green[b]), std::abs(m_blue[a] - m_blue[b]) });
    };
    auto sharpness = [&](int x, int y) {
        const size_t here = at(x, y);
        return (x > 0 ? step(here, at(x - 1, y)) : 0) + (y > 0 ? step(here, at(x, y - 1)) : 0);
    };
    // A summed-area table: each square's total is four look-ups.
    const int columns = m_width + 1;
    // One row and column larger than the image and zero-filled, so squares touching the top or
    // left edge need no special case. Entry (x, y) totals the pixels above and to the left of it.
    std::vector<long> sums(static_cast<size_t>(columns) * static_cast<size_t>(m_height + 1), 0);
    auto sum = [&](int x, int y) -> long& { return sums[static_cast<size_t>(y) * columns + x]; };
    for (int y = 0; y < m_height; ++y) {
        long rowTotal = 0;
        for (int x = 0; x < m_width; ++x) {
            rowTotal += sharpness(x, y);
            sum(x + 1, y + 1) = sum(x + 1, y) + rowTotal;
        }
    }
    PixelSquare best { 0, 0, side };
    // Starts below any real total, so the first square is taken even when all score 0; the strict
    // comparison then keeps the earliest of equals.
    long bestTotal = -1;
    for (int y = 0; y + side <= m_height; ++y) {
        for (int x = 0; x + side <= m_width; ++x) {
            const long total = sum(x + side, y + side) - sum(x, y + side) - sum(x + side, y) + sum(x, y);
            if (total > bestTotal) {
                bestTotal = total;
                best = { x, y, side };
            }
        }
    }
    return best;
}

CairoImage ImageDifference::map(int gain) const
{
    CairoImage picture(m_width, m_height);
    const PixelView out = picture.pixels();
    // With a gain of 8, a change of +1 shows as 136 and -1 as 120; from 16 levels either way the
    // result is clamped to white or black in that channel.
    auto shown = [gain](int change) { return static_cast<uint32_t>(std::clamp(128 + gain * change, 0, 255)); };
    size_t index = 0;
    for (int y = 0; y < m_height; ++y) {
        for (int x = 0; x < m_width; ++x, ++index)
            out.at(x, y) = packPixel(255, shown(m_red[index]), shown(m_green[index]), shown(m_blue[index]));
    }
    picture.markDirty();
    return picture;
}

} // namespace sim
