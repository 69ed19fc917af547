#pragma once
// GradientRamp: a gradient's colours looked up by position, for filling gradient layers pixel
// by pixel. Colours between stops are mixed on premultiplied values (so a colour fading to
// clear does not darken on the way); before the first stop and after the last the end colours
// carry on. A ramp is a small value, made for one fill.
#include "sim/render/PixelView.h"

#include <array>
#include <vector>

namespace sim {

struct GradientStop {
    double offset { 0 };           // 0 at the start point, 1 at the end point
    std::array<double, 4> rgba {}; // straight red, green, blue, alpha on 0..1 (clamped)
};

class GradientRamp {
public:
    // Stops in any order (they are sorted by offset; equal offsets keep their order, giving a
    // hard step). No stops: clear everywhere.
    explicit GradientRamp(std::vector<GradientStop> stops);

    // The premultiplied pixel at position `t` (not a number counts as 0).
    uint32_t at(double t) const
    {
        const double clamped = t > 0 ? (t < 1 ? t : 1) : 0;
        return m_colours[static_cast<size_t>(clamped * kSteps + 0.5)];
    }

    static constexpr int kSteps = 1024;

private:
    std::array<uint32_t, kSteps + 1> m_colours {};
};

} // namespace sim
