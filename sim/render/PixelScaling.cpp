/*
 * Shrinks a window of an image to block means, and stretches such a reduced image back to any
 * window of its full size by bilinear mixing. Reducing adds the source rows of a block row into
 * per-column sums, adds those across each block, then divides once. Enlarging first works out the
 * samples along both axes, groups the horizontal ones into runs, then stretches reduced rows
 * sideways and mixes neighbouring pairs downwards. Both directions split their output rows through
 * splitWork; each part has its own scratch buffers and only reads the shared tables.
 */
#include "sim/render/PixelScaling.h"

#include "sim/render/DrawingThreads.h"
#include "sim/render/PixelCopy.h"
#include "sim/render/PixelLoops.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <vector>

namespace sim {

namespace {

// A pixel's four channels in four 16-bit lanes of one word, so a block's sums add in one go;
// 16 x 16 pixels of 255 still fit in a lane.
inline uint64_t spreadChannels(uint32_t pixel)
{
    // Widened first because alpha ends at bits 48 to 55. Lane 0 holds blue, 1 green, 2 red and 3
    // alpha.
    const uint64_t p = pixel;
    return (p & 0xff) | (p & 0xff00) << 8 | (p & 0xff0000) << 16 | (p & 0xff000000) << 24;
}

inline uint32_t meanOfLane(uint64_t sums, int lane, uint32_t count)
{
    // Halves round up: a sum of 10 over 4 pixels gives (10 + 2) / 4 = 3. `count` must not be 0.
    const uint32_t sum = static_cast<uint32_t>(sums >> (16 * lane) & 0xffff);
    return (sum + count / 2) / count;
}

// a + (b - a) * weight / 256 for each channel, two channels at a time; weight is 0..256.
inline uint32_t mixPixels(uint32_t a, uint32_t b, uint32_t weight)
{
    // The two weights add up to 256, so a channel's total is at most 255 * 256 = 65280 and cannot
    // carry into its neighbour 16 bits up. The shift rounds down: 10 and 21 at weight 128 give 15.
    // Equal pixels come back unchanged.
    const uint32_t keep = 256 - weight;
    const uint32_t redBlue = (((a & 0xff00ff) * keep + (b & 0xff00ff) * weight) >> 8) & 0xff00ff;
    const uint32_t alphaGreen = ((((a >> 8) & 0xff00ff) * keep + ((b >> 8) & 0xff00ff) * weight) >> 8) & 0xff00ff;
    return redBlue | alphaGreen << 8;
}

// For `count` positions along an enlarged axis from `first` on: the reduced pixel before each
// and the weight (0..256) of the one after.
struct Sample {
    int index { 0 };
    uint32_t weight { 0 };
};

std::vector<Sample> samplesAlong(int first, int count, int reduced, int factor)
{
    std::vector<Sample> samples(static_cast<size_t>(count));
    for (int i = 0; i < count; ++i) {
        // Pixel centres are matched, and positions beyond the outermost reduced centres hold the
        // edge value. With factor 4 and 3 reduced pixels, position 0 gives -0.375, held at 0;
        // position 5 gives 0.875, so index 0 and weight 224.
        const double at = std::clamp((first + i + 0.5) / factor - 0.5, 0.0, static_cast<double>(reduced - 1));
        // The index stops at the last pixel but one so that index + 1 can be read. The last pixel
        // is reached with weight 256 instead: in the same example position 11 is held at 2, giving
        // index 1 and a fraction of 1.
        const int index = std::min(static_cast<int>(at), std::max(reduced - 2, 0));
        const double fraction = reduced > 1 ? at - index : 0.0;
        samples[static_cast<size_t>(i)] = { index, static_cast<uint32_t>(std::lround(fraction * 256)) };
    }
    return samples;
}

// Adds a row's pixels into the sums of the region's columns: those from `insideBegin` to
// `insideEnd` straight from the row at `left` on, the others at their mirrored columns.
LUMIQA_PIXEL_LOOP void addRow(uint64_t* sums, const uint32_t* source, int left, int width, int insideBegin,
    int insideEnd, const int* mirroredColumns)
{
    for (int x = 0; x < insideBegin; ++x)
        sums[x] += spreadChannels(source[mirroredColumns[x]]);
    // Offset so that `x` counts from the region's left edge: with `left` at -3, `insideBegin` is 3
    // and inside[3] is source[0].
    const uint32_t* inside = source + left;
    for (int x = insideBegin; x < insideEnd; ++x)
        sums[x] += spreadChannels(inside[x]);
    for (int x = insideEnd; x < width; ++x)
        sums[x] += spreadChannels(source[mirroredColumns[x]]);
}

LUMIQA_PIXEL_LOOP void mixRows(const uint32_t* upper, const uint32_t* lower, uint32_t weight, int count, uint32_t* out)
{
    for (int x = 0; x < count; ++x)
        out[x] = mixPixels(upper[x], lower[x], weight);
}

// Positions along an enlarged axis as the runs that lie between the same two reduced pixels,
// with each position's weight kept apart so a run mixes its two pixels in one vector loop.
struct Runs {
    struct Run {
        int begin { 0 };
        int end { 0 };
        int index { 0 }; // the reduced pixel before
    };
    std::vector<Run> runs;
    std::vector<uint32_t> weights;
};

Runs runsOf(const std::vector<Sample>& samples)
{
    Runs along;
    along.weights.reserve(samples.size());
    for (size_t x = 0; x < samples.size(); ++x) {
        const int at = static_cast<int>(x);
        // Indices never fall along an axis, so each reduced pixel opens at most one run. Factor 4
        // over 3 reduced pixels gives the runs 0 to 6 and 6 to 12 (ends excluded).
        if (along.runs.empty() || along.runs.back().index != samples[x].index)
            along.runs.push_back({ at, at, samples[x].index });
        along.runs.back().end = at + 1;
        along.weights.push_back(samples[x].weight);
    }
    return along;
}

LUMIQA_PIXEL_LOOP void mixRun(uint32_t before, uint32_t after, const uint32_t* weights, int count, uint32_t* out)
{
    for (int x = 0; x < count; ++x)
        out[x] = mixPixels(before, after, weights[x]);
}

void enlargeRow(const uint32_t* reduced, int reducedWidth, const Runs& across, uint32_t* out)
{
    for (const Runs::Run& run : across.runs) {
        const uint32_t before = reduced[run.index];
        // A single reduced column has no right neighbour, so it is mixed with itself.
        const uint32_t after = reducedWidth > 1 ? reduced[run.index + 1] : before;
        mixRun(before, after, across.weights.data() + run.begin, run.end - run.begin, out + run.begin);
    }
}

void enlargeRows(
    PixelView from, const Runs& across, const std::vector<Sample>& down, PixelView to, int rowsBegin, int rowsEnd)
{
    std::vector<uint32_t> upper(static_cast<size_t>(to.width));
    std::vector<uint32_t> lower(static_cast<size_t>(to.width));
    // Neither buffer holds a row yet; -1 matches no sample index.
    int upperIndex = -1;
    int lowerIndex = -1;
    for (int y = rowsBegin; y < rowsEnd; ++y) {
        const Sample s = down[static_cast<size_t>(y)];
        const int next = std::min(s.index + 1, from.height - 1);
        if (upperIndex != s.index) {
            // Moving down one reduced row, the old lower row becomes the upper one, so only the
            // new lower row has to be stretched. The indices must swap with the buffers, or a
            // stale row would be taken for the wanted one.
            if (lowerIndex == s.index) {
                std::swap(upper, lower);
                std::swap(upperIndex, lowerIndex);
            } else {
                enlargeRow(from.row(s.index), from.width, across, upper.data());
                upperIndex = s.index;
            }
        }
        if (lowerIndex != next) {
            enlargeRow(from.row(next), from.width, across, lower.data());
            lowerIndex = next;
        }
        uint32_t* target = to.row(y);
        if (s.weight == 0) {
            std::copy(upper.begin(), upper.end(), target);
            continue;
        }
        mixRows(upper.data(), lower.data(), s.weight, to.width, target);
    }
}

} // namespace

PixelBuffer reducePixels(PixelView from, int factor)
{
    return reducePixels(from, factor, DeviceBox { 0, 0, from.width, from.height });
}

PixelBuffer reducePixels(PixelView from, int factor, DeviceBox region)
{
    // The upper limit keeps a block's sums within 16-bit lanes: 256 pixels of 255 make 65280.
    factor = std::clamp(factor, 1, kMaxReductionFactor);
    if (from.empty() || region.empty())
        return PixelBuffer();
    // Rounded up so leftover pixels get a block: 10 columns at factor 4 give 3 blocks, the last 2
    // columns wide.
    const int width = (region.width + factor - 1) / factor;
    const int height = (region.height + factor - 1) / factor;
    PixelBuffer reduced(width, height);
    PixelView out = reduced.view();
    // The region's columns inside `from` are read straight; those past its edges mirrored.
    const int insideBegin = std::clamp(-region.x, 0, region.width);
    // With region.x = -3, a region 10 wide and `from` 5 wide, columns 3 to 8 (end excluded) are
    // read straight. The lower bound leaves an empty span when the region lies wholly past the
    // right edge.
    const int insideEnd = std::clamp(from.width - region.x, insideBegin, region.width);
    std::vector<int> mirroredColumns(static_cast<size_t>(region.width));
    for (int x = 0; x < region.width; ++x)
        mirroredColumns[static_cast<size_t>(x)] = mirroredIndex(static_cast<long>(region.x) + x, from.width);
    splitWork(height, static_cast<long>(region.width) * region.height, 1, [&](int rowsFrom, int rowsTo) {
        std::vector<uint64_t> columnSums(static_cast<size_t>(region.width));
        for (int y = rowsFrom; y < rowsTo; ++y) {
            const int rowsBegin = y * factor;
            const int rowsEnd = std::min(region.height, rowsBegin + factor);
            // The buffer is reused for each output row, so the previous block row's sums must go
            // first.
            std::fill(columnSums.begin(), columnSums.end(), 0);
            for (int row = rowsBegin; row < rowsEnd; ++row) {
                const uint32_t* source = from.row(mirroredIndex(static_cast<long>(region.y) + row, from.height));
                addRow(
                    columnSums.data(), source, region.x, region.width, insideBegin, insideEnd, mirroredColumns.data());
            }
            uint32_t* target = out.row(y);
            for (int x = 0; x < width; ++x) {
                const int columnsBegin = x * factor;
                const int columnsEnd = std::min(region.width, columnsBegin + factor);
                uint64_t sums = 0;
                for (int column = columnsBegin; column < columnsEnd; ++column)
                    sums += columnSums[static_cast<size_t>(column)];
                // The pixels really summed, not factor * factor, so smaller edge blocks do not
                // darken.
                const uint32_t count = static_cast<uint32_t>((rowsEnd - rowsBegin) * (columnsEnd - columnsBegin));
                target[x] = packPixel(meanOfLane(sums, 3, count), meanOfLane(sums, 2, count),
                    meanOfLane(sums, 1, count), meanOfLane(sums, 0, count));
            }
        }
    });
    return reduced;
}

void enlargePixels(PixelView from, int factor, PixelView to, int left, int top)
{
    if (from.empty() || to.empty())
        return;
    factor = std::clamp(factor, 1, kMaxReductionFactor);
    // Starting the samples at `left` and `top` makes a partial window match the same pixels of a
    // full enlargement.
    const Runs across = runsOf(samplesAlong(left, to.width, from.width, factor));
    const std::vector<Sample> down = samplesAlong(top, to.height, from.height, factor);
    splitWork(to.height, static_cast<long>(to.width) * to.height, 1,
        [&](int rowsBegin, int rowsEnd) { enlargeRows(from, across, down, to, rowsBegin, rowsEnd); });
}

} // namespace sim
