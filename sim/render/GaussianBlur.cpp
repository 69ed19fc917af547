#include "sim/render/GaussianBlur.h"

#include "sim/render/PixelBuffer.h"
#include "sim/render/PixelScaling.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <utility>
#include <vector>

namespace sim {

namespace {

constexpr double kSmallestReducedSigma = 6;
// The columns blurred together where only part of an image is worth blurring.
constexpr int kColumnGroup = 32;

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

void blurAtFullResolution(PixelView image, double sigma)
{
    const BoxPasses passes = boxPassesForSigma(sigma);
    if (passes == BoxPasses {})
        return;
    boxBlurRows(image, passes);
    boxBlurColumns(image, passes);
}

void blurSparselyAtFullResolution(PixelView image, double sigma)
{
    const BoxPasses passes = boxPassesForSigma(sigma);
    if (passes == BoxPasses {})
        return;
    const int reach = reachOf(passes);
    for (int y = 0; y < image.height; ++y) {
        const uint32_t* row = image.row(y);
        for (auto [begin, end] : stretchesToBlur(image.width, reach, [row](int x) { return row[x] == 0; }))
            boxBlurRows(PixelView { image.row(y) + begin, end - begin, 1, image.stride }, passes);
    }
    for (int x0 = 0; x0 < image.width; x0 += kColumnGroup) {
        const int width = std::min(kColumnGroup, image.width - x0);
        auto isClear = [&](int y) {
            const uint32_t* row = image.row(y) + x0;
            return std::all_of(row, row + width, [](uint32_t pixel) { return pixel == 0; });
        };
        for (auto [begin, end] : stretchesToBlur(image.height, reach, isClear))
            boxBlurColumns(PixelView { image.row(begin) + x0, width, end - begin, image.stride }, passes);
    }
}

} // namespace

BoxPasses boxPassesForSigma(double sigma)
{
    if (!(sigma > 0))
        return {};
    const int d
        = static_cast<int>(std::floor(std::min(sigma, kMaxBlurSigma) * 3 * std::sqrt(2 * std::numbers::pi) / 4 + 0.5));
    if (d <= 1)
        return {};
    if (d % 2 == 1) {
        const BoxPass centred { (d - 1) / 2, (d - 1) / 2 };
        return { centred, centred, centred };
    }
    return { BoxPass { d / 2, d / 2 - 1 }, BoxPass { d / 2 - 1, d / 2 }, BoxPass { d / 2, d / 2 } };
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
    const int factor = blurReductionFor(sigma);
    if (factor == 1) {
        blurAtFullResolution(image, sigma);
        return;
    }
    // Averaging blocks and enlarging bilinearly blur a little on their own (a variance of about
    // factor^2 / 4 pixels); the reduced blur leaves that much out.
    const double reducedVariance = std::max(sigma * sigma - factor * factor / 4.0, 1.0);
    PixelBuffer reduced = reducePixels(image, factor);
    blurAtFullResolution(reduced.view(), std::sqrt(reducedVariance) / factor);
    enlargePixels(reduced.view(), factor, image);
}

void gaussianBlurSparse(PixelView image, double sigma)
{
    if (image.empty() || !(sigma > 0))
        return;
    sigma = std::min(sigma, kMaxBlurSigma);
    // Reduced blurs average and enlarge whole blocks, which stretches would not line up with.
    if (blurReductionFor(sigma) != 1) {
        gaussianBlur(image, sigma);
        return;
    }
    blurSparselyAtFullResolution(image, sigma);
}

} // namespace sim
