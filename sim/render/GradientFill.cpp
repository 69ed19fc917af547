/*
 * Both fills work out each pixel centre's position on the gradient and write the colour the ramp
 * holds for it, overwriting what was there. Degenerate geometry is caught first and filled with
 * the end colour, so the divisions below never see a zero length or radius.
 */
#include "sim/render/GradientFill.h"

#include <algorithm>
#include <cmath>

namespace sim {

void fillAxialGradient(PixelView out, int originX, int originY, double fromX, double fromY, double toX, double toY,
    const GradientRamp& ramp)
{
    if (out.empty())
        return;
    const double dx = toX - fromX, dy = toY - fromY;
    const double length2 = dx * dx + dy * dy;
    // Written as a negation so that a NaN length lands here too.
    if (!(length2 > 0)) {
        for (int y = 0; y < out.height; ++y)
            std::fill(out.row(y), out.row(y) + out.width, ramp.at(1));
        return;
    }
    // t = ((p - from) . d) / |d|^2, which grows by a constant step along each row.
    const double stepX = dx / length2;
    for (int y = 0; y < out.height; ++y) {
        uint32_t* row = out.row(y);
        // From x = 0 to x = 4, the first pixel's centre gives 0.5 * 4 / 16 = 0.125, and each
        // further pixel adds 0.25.
        const double first = ((originX + 0.5 - fromX) * dx + (originY + y + 0.5 - fromY) * dy) / length2;
        if (stepX == 0) {
            std::fill(row, row + out.width, ramp.at(first));
            continue;
        }
        for (int x = 0; x < out.width; ++x)
            row[x] = ramp.at(first + x * stepX);
    }
}

void fillRadialGradient(PixelView out, int originX, int originY, double centreX, double centreY, double radiusX,
    double radiusY, const GradientRamp& ramp)
{
    if (out.empty())
        return;
    // Either radius being zero, negative or NaN is enough.
    if (!(radiusX > 0) || !(radiusY > 0)) {
        for (int y = 0; y < out.height; ++y)
            std::fill(out.row(y), out.row(y) + out.width, ramp.at(1));
        return;
    }
    for (int y = 0; y < out.height; ++y) {
        uint32_t* row = out.row(y);
        const double v = (originY + y + 0.5 - centreY) / radiusY;
        for (int x = 0; x < out.width; ++x) {
            const double u = (originX + x + 0.5 - centreX) / radiusX;
            row[x] = ramp.at(std::sqrt(u * u + v * v));
        }
    }
}

} // namespace sim
