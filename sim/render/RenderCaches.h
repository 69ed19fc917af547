#pragma once
// RenderCaches holds what a screen's frames share: the shadow masks they have blurred and the
// coverage of the outlines they have filled (BlurredMaskCache.h, ShapeMasks.h). Both are found
// by what they were made from, so a frame that finds one draws exactly what making it afresh
// would. A ScreenRenderer keeps one for its life; at the end of each frame whatever that frame
// did not use is let go, so the caches hold at most a frame's worth.
#include "sim/render/BlurredMaskCache.h"
#include "sim/render/ShapeMasks.h"

namespace sim {

struct RenderCaches {
    BlurredMaskCache masks;
    ShapeMasks shapes;

    void finishFrame()
    {
        masks.finishFrame();
        shapes.finishFrame();
    }
};

} // namespace sim
