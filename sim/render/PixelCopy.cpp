/*
 * Copies a window of an image row by row, turning reads beyond an edge back into the image.
 */
#include "sim/render/PixelCopy.h"

#include <algorithm>
#include <cstring>

namespace sim {

int mirroredIndex(long position, int count)
{
    if (count <= 0)
        return 0;
    // A period is the row followed by its flipped copy. With count 4 it is 8: position 5 gives 8 -
    // 1 - 5 = 2, and -1 wraps to 7 and gives 0.
    const long period = 2L * count;
    long wrapped = position % period;
    if (wrapped < 0)
        wrapped += period;
    return static_cast<int>(wrapped < count ? wrapped : period - 1 - wrapped);
}

void copyMirrored(PixelView from, int left, int top, PixelView to)
{
    if (from.empty() || to.empty())
        return;
    // The columns of `to` that fall inside `from` are copied whole; the rest one by one.
    const int insideBegin = std::clamp(-left, 0, to.width);
    // With insideBegin as the lower bound, a window wholly past the right edge gets an empty run
    // and the last loop fills it.
    const int insideEnd = std::clamp(from.width - left, insideBegin, to.width);
    for (int y = 0; y < to.height; ++y) {
        const uint32_t* source = from.row(mirroredIndex(static_cast<long>(top) + y, from.height));
        uint32_t* target = to.row(y);
        for (int x = 0; x < insideBegin; ++x)
            target[x] = source[mirroredIndex(static_cast<long>(left) + x, from.width)];
        if (insideEnd > insideBegin)
            std::memcpy(target + insideBegin, source + left + insideBegin,
                sizeof(uint32_t) * static_cast<size_t>(insideEnd - insideBegin));
        for (int x = insideEnd; x < to.width; ++x)
            target[x] = source[mirroredIndex(static_cast<long>(left) + x, from.width)];
    }
}

} // namespace sim
