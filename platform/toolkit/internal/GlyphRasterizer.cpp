/*
 * Works out a coverage between 0 and 1 for each pixel and writes it as alpha, leaving the colour
 * bytes at zero. Strokes and discs are measured by the distance from the pixel's centre to their
 * edge, while filled polygons are sampled on a small grid within the pixel. The shapes are
 * combined by taking the greatest coverage, so overlapping parts do not add up to a darker seam.
 */
#include "platform/toolkit/internal/GlyphRasterizer.h"

#include <algorithm>
#include <cmath>

namespace toolkit {

namespace {

double distanceToSegment(CGPoint p, CGPoint a, CGPoint b)
{
    const double dx = b.x - a.x, dy = b.y - a.y;
    const double lengthSquared = dx * dx + dy * dy;
    // A segment whose ends coincide has no direction to project on; t = 0 then measures to the
    // point itself, which draws a dot.
    double t = lengthSquared > 0 ? ((p.x - a.x) * dx + (p.y - a.y) * dy) / lengthSquared : 0;
    // Holding t within the segment measures points past an end to that end, which is what makes
    // caps and joins round.
    t = std::clamp(t, 0.0, 1.0);
    return std::hypot(p.x - (a.x + t * dx), p.y - (a.y + t * dy));
}

bool insidePolygon(CGPoint p, const std::vector<CGPoint>& polygon)
{
    bool inside = false;
    // Starting j at the last point closes the polygon. For an empty one the subtraction wraps, but
    // the loop body does not run.
    for (size_t i = 0, j = polygon.size() - 1; i < polygon.size(); j = i++) {
        const CGPoint& a = polygon[i];
        const CGPoint& b = polygon[j];
        // Counts the edges crossed by a ray towards +x. Comparing with a strict test on both ends
        // counts a shared vertex once, and it rules out horizontal edges before the division by
        // b.y - a.y.
        if ((a.y > p.y) != (b.y > p.y) && p.x < (b.x - a.x) * (p.y - a.y) / (b.y - a.y) + a.x)
            inside = !inside;
    }
    return inside;
}

// Coverage of an edge at signed distance `outside` (pixels beyond the edge; negative inside).
double edgeCoverage(double outside) { return std::clamp(0.5 - outside, 0.0, 1.0); }

std::vector<CGPoint> scaled(const std::vector<CGPoint>& points, double side)
{
    std::vector<CGPoint> out;
    out.reserve(points.size());
    for (const CGPoint& p : points)
        out.push_back({ p.x * side, p.y * side });
    return out;
}

} // namespace

Bitmap drawGlyph(const SymbolGlyph& glyph, long side, double strokeWidth)
{
    Bitmap bitmap;
    bitmap.width = bitmap.height = std::max(0L, side);
    bitmap.rgba.assign(size_t(bitmap.width) * bitmap.height * 4, 0);

    const double s = static_cast<double>(bitmap.width);
    const double halfWidth = strokeWidth / 2;
    std::vector<std::vector<CGPoint>> strokes, fills;
    for (const auto& stroke : glyph.strokes)
        strokes.push_back(scaled(stroke, s));
    for (const auto& fill : glyph.fills)
        fills.push_back(scaled(fill, s));

    constexpr int kSamples = 4; // per axis, for filled polygons
    for (long y = 0; y < bitmap.height; ++y) {
        for (long x = 0; x < bitmap.width; ++x) {
            // Pixel indices are far below 2^53, so each is exact as a double.
            const auto left = static_cast<double>(x);
            const auto top = static_cast<double>(y);
            const CGPoint centre { left + 0.5, top + 0.5 };
            double coverage = 0;
            for (const auto& stroke : strokes) {
                // With a stroke 2 pixels wide, a centre 1 pixel from the line lies on the edge and
                // gets 0.5; at 0.5 pixels or nearer it gets 1.
                for (size_t i = 0; i + 1 < stroke.size(); ++i)
                    coverage = std::max(
                        coverage, edgeCoverage(distanceToSegment(centre, stroke[i], stroke[i + 1]) - halfWidth));
            }
            for (const SymbolDisc& disc : glyph.discs) {
                const double d = std::hypot(centre.x - disc.centre.x * s, centre.y - disc.centre.y * s);
                coverage = std::max(coverage, edgeCoverage(d - disc.radius * s));
            }
            // Sampling is the costly step, and a pixel already fully covered cannot gain from it.
            if (coverage < 1 && !fills.empty()) {
                int hits = 0;
                for (int sy = 0; sy < kSamples; ++sy) {
                    for (int sx = 0; sx < kSamples; ++sx) {
                        const CGPoint p { left + (sx + 0.5) / kSamples, top + (sy + 0.5) / kSamples };
                        bool covered = false;
                        // A sample counts once however many polygons contain it, so separate fills
                        // unite and do not cut holes in each other.
                        for (const auto& fill : fills)
                            covered = covered || insidePolygon(p, fill);
                        hits += covered;
                    }
                }
                // Eight of the 16 samples inside give 0.5, which is stored as alpha 128.
                coverage = std::max(coverage, double(hits) / (kSamples * kSamples));
            }
            bitmap.rgba[(size_t(y) * bitmap.width + x) * 4 + 3] = static_cast<uint8_t>(std::lround(coverage * 255));
        }
    }
    return bitmap;
}

} // namespace toolkit
