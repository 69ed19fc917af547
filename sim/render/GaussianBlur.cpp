#include "sim/render/GaussianBlur.h"

#include "sim/render/DrawingThreads.h"
#include "sim/render/PixelBuffer.h"
#include "sim/render/PixelCopy.h"
#include "sim/render/PixelScaling.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstring>
#include <optional>
#include <utility>
#include <vector>

namespace sim {

namespace {

constexpr double kSmallestReducedSigma = 6;
// How far from the ideal width the three box widths are looked for, and how far apart they
// may be.
constexpr int kWidthSearch = 3;
constexpr int kWidthSpread = 4;
// A Gaussian fitted (least squares) to three equal boxes is this much wider than their
// standard deviation: their profile is flatter at the top and thinner in the tails. The
// flatter the profile (the more negative its excess kurtosis, -0.4 for equal boxes), the
// wider the fit, by about kWideningPerFlatness for each unit.
constexpr double kEqualBoxesWidening = 1.0575;
constexpr double kEqualBoxesKurtosis = -0.4;
constexpr double kWideningPerFlatness = 0.257;

// How much wider the reduced boxes are chosen than the sigma left for them (see gaussianBlur).
constexpr double kReducedWidening = 1.03;

// The sigma a Gaussian fitted to boxes of these widths has.
double fittedSigmaOfBoxes(const std::array<int, 3>& widths)
{
    double variance = 0, fourthCumulant = 0;
    for (int width : widths) {
        const double v = (static_cast<double>(width) * width - 1) / 12;
        variance += v;
        fourthCumulant -= 1.2 * v * v; // a uniform spread's
    }
    const double kurtosis = fourthCumulant / (variance * variance);
    return std::sqrt(variance) * (kEqualBoxesWidening + kWideningPerFlatness * (kEqualBoxesKurtosis - kurtosis));
}
// The columns blurred together where only part of an image is worth blurring, and the rows.
constexpr int kColumnGroup = 32;
constexpr int kRowsBlurredTogether = 4;

// How far the passes spread a pixel either way.
int reachOf(const BoxPasses& passes)
{
    int left = 0, right = 0;
    for (const BoxPass& pass : passes) {
        left += pass.left;
        right += pass.right;
    }
    return std::max(left, right);
}

// The stretches [begin, end) of 0..count that a blur reaching `reach` either way may leave
// other than transparent: each place that is not clear, widened by the reach, overlapping
// ones merged. Everything else is clear and stays so, and within a stretch every place the
// blur reads from outside it is clear, so blurring the stretch alone gives the same values.
template<class IsClear>
std::vector<std::pair<int, int>> stretchesToBlur(int count, int reach, IsClear isClear)
{
    std::vector<std::pair<int, int>> stretches;
    for (int i = 0; i < count; ++i) {
        if (isClear(i))
            continue;
        const int begin = std::max(0, i - reach), end = std::min(count, i + reach + 1);
        if (!stretches.empty() && begin <= stretches.back().second)
            stretches.back().second = end;
        else
            stretches.emplace_back(begin, end);
    }
    return stretches;
}

// Scans along a row of alpha values for the next that is (or is not) 0, eight at a time over
// the long runs masks have.
int nextNotClear(const uint8_t* row, int from, int count)
{
    int i = from;
    for (uint64_t word = 0; i + 8 <= count; i += 8) {
        std::memcpy(&word, row + i, sizeof word);
        if (word != 0)
            break;
    }
    while (i < count && row[i] == 0)
        ++i;
    return i;
}

int nextClear(const uint8_t* row, int from, int count)
{
    constexpr uint64_t kOnes = 0x0101010101010101ull, kHighs = 0x8080808080808080ull;
    int i = from;
    for (uint64_t word = 0; i + 8 <= count; i += 8) {
        std::memcpy(&word, row + i, sizeof word);
        if (((word - kOnes) & ~word & kHighs) != 0) // a zero byte
            break;
    }
    while (i < count && row[i] != 0)
        ++i;
    return i;
}

// stretchesToBlur along one row, found run by run rather than value by value: the same
// stretches.
std::vector<std::pair<int, int>> stretchesOfRow(const uint8_t* row, int count, int reach)
{
    std::vector<std::pair<int, int>> stretches;
    int first = nextNotClear(row, 0, count);
    while (first < count) {
        int last = nextClear(row, first, count) - 1;
        int next = nextNotClear(row, last + 1, count);
        // Runs closer than the reach either way make one stretch.
        while (next < count && next - last <= 2 * reach + 1) {
            last = nextClear(row, next, count) - 1;
            next = nextNotClear(row, last + 1, count);
        }
        stretches.emplace_back(std::max(0, first - reach), std::min(count, last + reach + 1));
        first = next;
    }
    return stretches;
}

void blurAtFullResolution(PixelView image, double sigma)
{
    const BoxPasses passes = boxPassesForSigma(sigma);
    if (passes == BoxPasses {})
        return;
    boxBlurRows(image, passes);
    boxBlurColumns(image, passes);
}

// Which rows of [rowsBegin, rowsEnd) are the same as the row above them; the first never is, as
// the row above it is another thread's.
std::vector<char> repeatedRows(AlphaView mask, int rowsBegin, int rowsEnd)
{
    std::vector<char> repeats(static_cast<size_t>(rowsEnd - rowsBegin));
    for (int y = rowsBegin + 1; y < rowsEnd; ++y)
        repeats[static_cast<size_t>(y - rowsBegin)]
            = std::memcmp(mask.row(y), mask.row(y - 1), static_cast<size_t>(mask.width)) == 0;
    return repeats;
}

// The horizontal passes over the rows [rowsBegin, rowsEnd), each row blurred only along its
// stretches that are not clear.
void blurSparseRows(AlphaView mask, const BoxPasses& passes, int rowsBegin, int rowsEnd)
{
    if (rowsBegin >= rowsEnd)
        return;
    const int reach = reachOf(passes);
    // A row the same as the one above it blurs to the same values (the straight sides of an
    // outline's band are such rows): it is copied once that row is done.
    const std::vector<char> repeats = repeatedRows(mask, rowsBegin, rowsEnd);
    auto repeat = [&](int y) { return repeats[static_cast<size_t>(y - rowsBegin)] != 0; };
    // Rows in a run with the same stretches are blurred together, several running sums in
    // flight.
    // The row that ends a run starts the next one, its stretches worked out once.
    std::optional<std::vector<std::pair<int, int>>> next;
    for (int y = rowsBegin; y < rowsEnd;) {
        const std::vector<std::pair<int, int>> stretches
            = next ? std::move(*next) : stretchesOfRow(mask.row(y), mask.width, reach);
        next.reset();
        int rows = 1;
        while (y + rows < rowsEnd && !repeat(y + rows)) {
            std::vector<std::pair<int, int>> following = stretchesOfRow(mask.row(y + rows), mask.width, reach);
            if (rows == kRowsBlurredTogether || following != stretches) {
                next = std::move(following);
                break;
            }
            ++rows;
        }
        for (auto [begin, end] : stretches)
            boxBlurRows(AlphaView { mask.row(y) + begin, end - begin, rows, mask.stride }, passes);
        y += rows;
        while (y < rowsEnd && repeat(y))
            ++y;
    }
    for (int row = rowsBegin + 1; row < rowsEnd; ++row) {
        if (repeat(row))
            std::memcpy(mask.row(row), mask.row(row - 1), static_cast<size_t>(mask.width));
    }
}

// The vertical passes over the columns [columnsBegin, columnsEnd), a group of kColumnGroup at a
// time, each group blurred only along its stretches that are not clear.
void blurSparseColumns(AlphaView mask, const BoxPasses& passes, int columnsBegin, int columnsEnd)
{
    const int reach = reachOf(passes);
    // Likewise a group of columns the same as the group before it (along an outline's
    // straight top and bottom) is copied from that group once it is done.
    auto sameAsBefore = [&](int x0, int width) {
        if (x0 - width < columnsBegin)
            return false;
        for (int y = 0; y < mask.height; ++y) {
            if (std::memcmp(mask.row(y) + x0, mask.row(y) + x0 - width, static_cast<size_t>(width)) != 0)
                return false;
        }
        return true;
    };
    std::vector<char> repeats;
    for (int x0 = columnsBegin; x0 < columnsEnd; x0 += kColumnGroup)
        repeats.push_back(sameAsBefore(x0, std::min(kColumnGroup, columnsEnd - x0)) ? 1 : 0);
    size_t group = 0;
    for (int x0 = columnsBegin; x0 < columnsEnd; x0 += kColumnGroup, ++group) {
        const int width = std::min(kColumnGroup, columnsEnd - x0);
        if (repeats[group]) {
            for (int y = 0; y < mask.height; ++y)
                std::memcpy(mask.row(y) + x0, mask.row(y) + x0 - width, static_cast<size_t>(width));
            continue;
        }
        auto isClear = [&](int y) { return nextNotClear(mask.row(y) + x0, 0, width) == width; };
        for (auto [begin, end] : stretchesToBlur(mask.height, reach, isClear))
            boxBlurColumns(AlphaView { mask.row(begin) + x0, width, end - begin, mask.stride }, passes);
    }
}

// The blur of a mask that is mostly clear: the row pass, then the column pass, each split
// between threads and each skipping the clear stretches the blur does not reach.
void blurSparselyAtFullResolution(AlphaView mask, double sigma)
{
    const BoxPasses passes = boxPassesForSigma(sigma);
    if (passes == BoxPasses {})
        return;
    const long pixels = static_cast<long>(mask.width) * mask.height;
    splitWork(
        mask.height, pixels, 1, [&](int rowsBegin, int rowsEnd) { blurSparseRows(mask, passes, rowsBegin, rowsEnd); });
    splitWork(mask.width, pixels, kColumnGroup,
        [&](int columnsBegin, int columnsEnd) { blurSparseColumns(mask, passes, columnsBegin, columnsEnd); });
}

// The blur of sigma `sigma` of an image from its `reduced` copy (reduced by
// blurReductionFor(sigma)): blurred small and enlarged into `to`, which shows the image from
// its pixel (left, top) on.
void blurReduced(PixelBuffer reduced, double sigma, PixelView to, int left, int top)
{
    const int factor = blurReductionFor(sigma);
    // Averaging blocks and enlarging bilinearly blur a little on their own (a variance of about
    // factor^2 / 4 pixels); the reduced blur leaves that much out.
    const double reducedVariance = std::max(sigma * sigma - factor * factor / 4.0, 1.0);
    // The blocks and the enlarging round the boxes' flat-topped profile towards a Gaussian, so
    // a fit of the whole is less wide than the reduced boxes' own fit: they are chosen wider.
    blurAtFullResolution(reduced.view(), std::sqrt(reducedVariance) / factor * kReducedWidening);
    enlargePixels(reduced.view(), factor, to, left, top);
}

// An alpha mask blurred at reduced resolution, as the alpha of black pixels.
void blurAlphaAsColour(AlphaView mask, double sigma)
{
    PixelBuffer colour(mask.width, mask.height);
    const PixelView pixels = colour.view();
    for (int y = 0; y < mask.height; ++y)
        std::transform(mask.row(y), mask.row(y) + mask.width, pixels.row(y),
            [](uint8_t alpha) { return packPixel(alpha, 0, 0, 0); });
    gaussianBlur(pixels, sigma);
    for (int y = 0; y < mask.height; ++y)
        std::transform(pixels.row(y), pixels.row(y) + mask.width, mask.row(y),
            [](uint32_t pixel) { return static_cast<uint8_t>(alphaOf(pixel)); });
}

} // namespace

BoxPasses boxPassesForSigma(double sigma)
{
    if (!(sigma > 0))
        return {};
    sigma = std::min(sigma, kMaxBlurSigma);
    // Near widths w for which a Gaussian fitted to the three boxes' profile has the sigma
    // asked for; even widths lean half a pixel, so they come in pairs leaning opposite ways.
    const int ideal
        = static_cast<int>(std::lround(std::sqrt(4 * sigma * sigma / (kEqualBoxesWidening * kEqualBoxesWidening) + 1)));
    std::array<int, 3> best { 1, 1, 1 };
    double bestError = sigma;
    for (int a = std::max(1, ideal - kWidthSearch); a <= ideal + kWidthSearch; ++a) {
        for (int b = a; b <= ideal + kWidthSearch; ++b) {
            for (int c = b; c <= std::min({ ideal + kWidthSearch, a + kWidthSpread, kMaxBoxSize }); ++c) {
                if (((a % 2 == 0) + (b % 2 == 0) + (c % 2 == 0)) % 2 == 1)
                    continue;
                const double error = std::abs(fittedSigmaOfBoxes({ a, b, c }) - sigma);
                if (error < bestError) {
                    best = { a, b, c };
                    bestError = error;
                }
            }
        }
    }
    if (best == std::array<int, 3> { 1, 1, 1 })
        return {};
    BoxPasses passes;
    bool leanLeft = true;
    for (size_t i = 0; i < 3; ++i) {
        const int width = best[i];
        if (width % 2 == 1)
            passes[i] = { (width - 1) / 2, (width - 1) / 2 };
        else {
            passes[i] = leanLeft ? BoxPass { width / 2, width / 2 - 1 } : BoxPass { width / 2 - 1, width / 2 };
            leanLeft = !leanLeft;
        }
    }
    return passes;
}

int blurReductionFor(double sigma)
{
    if (!(sigma >= 2 * kSmallestReducedSigma))
        return 1;
    return std::clamp(static_cast<int>(sigma / kSmallestReducedSigma), 1, kMaxReductionFactor);
}

void gaussianBlur(PixelView image, double sigma)
{
    if (image.empty() || !(sigma > 0))
        return;
    sigma = std::min(sigma, kMaxBlurSigma);
    if (blurReductionFor(sigma) == 1)
        blurAtFullResolution(image, sigma);
    else
        blurReduced(reducePixels(image, blurReductionFor(sigma)), sigma, image, 0, 0);
}

void gaussianBlurOf(PixelView from, DeviceBox source, double sigma, DeviceBox wanted, PixelView to)
{
    wanted = wanted.intersected(DeviceBox { 0, 0, source.width, source.height });
    if (from.empty() || source.empty() || wanted.empty() || to.width < wanted.width || to.height < wanted.height)
        return;
    sigma = std::clamp(sigma, 0.0, kMaxBlurSigma);
    const int factor = blurReductionFor(sigma);
    if (factor > 1) {
        blurReduced(reducePixels(from, factor, source), sigma, to, wanted.x, wanted.y);
        return;
    }
    PixelBuffer taken(source.width, source.height);
    copyMirrored(from, source.x, source.y, taken.view());
    if (sigma > 0)
        blurAtFullResolution(taken.view(), sigma);
    for (int y = 0; y < wanted.height; ++y)
        std::copy_n(taken.view().row(wanted.y + y) + wanted.x, wanted.width, to.row(y));
}

void gaussianBlurSparse(AlphaView mask, double sigma)
{
    if (mask.empty() || !(sigma > 0))
        return;
    sigma = std::min(sigma, kMaxBlurSigma);
    // Reduced blurs average and enlarge whole blocks, which stretches would not line up with.
    if (blurReductionFor(sigma) != 1) {
        blurAlphaAsColour(mask, sigma);
        return;
    }
    blurSparselyAtFullResolution(mask, sigma);
}

} // namespace sim
