#pragma once
// LayerRenderer draws layer trees onto a screen image with Cairo, as the device composites
// them. For each layer, back to front: its outer shadow, its material (what lies behind it,
// blurred and colour-adjusted: a material layer's recipe, or the chrome a toolkit view has, see
// ToolkitChrome.h), its background, then (clipped to its outline when it masks to bounds) its
// gradient, image or text, its inward shadow and its sublayers, and last its border, inside
// the outline. A hidden layer is skipped with everything below it; a layer whose opacity is
// below 1 is drawn as a group and composited at that opacity; a layer that masks to a rounded
// outline draws what it clips as a group too, composited through the outline once (Cairo would
// otherwise cut each drawing inside by the curved outline on its own); when all it clips is its
// inward shadow, the shadow goes through both masks in one pass instead, the same pixels
// without the group. A layer with filters or a compositing filter (LayerFilters.h) is drawn as
// a group, filtered, and composited with its blend mode.
//
// The renderer borrows the canvas for its own lifetime, draws into it in points at `scale`
// pixels per point, and owns only its scratch images; the masks it makes go into the caches it
// is given (a screen's, kept from frame to frame), or else into its own.
#include "sim/render/CairoImage.h"
#include "sim/render/DeviceBox.h"
#include "sim/render/LayerFilters.h"
#include "sim/render/LayerStyle.h"
#include "sim/render/MaterialPainter.h"
#include "sim/render/PixelBuffer.h"
#include "sim/render/RenderCaches.h"

#include "platform/runtime/Send.h"

#include <cairo.h>

#include <memory>
#include <vector>

namespace sim {

class LayerRenderer {
public:
    // `caches` (borrowed for the renderer's life) keep its masks; null for caches of its own.
    LayerRenderer(const CairoImage& canvas, double scale, RenderCaches* caches = nullptr);
    ~LayerRenderer();
    LayerRenderer(const LayerRenderer&) = delete;
    LayerRenderer& operator=(const LayerRenderer&) = delete;

    // Draws `layer` at its frame (in points from the canvas's top left) and its tree.
    void draw(id layer);

private:
    struct OpenGroup {
        cairo_surface_t* surface { nullptr }; // referenced while open
        double alpha { 1 };
    };

    void drawLayer(id layer);
    void drawComposited(const LayerStyle& style);
    void drawFiltered(const LayerStyle& style, const LayerEffects& effects);
    void drawBody(const LayerStyle& style);
    void drawChrome(const LayerStyle& style);
    // What drawOwnContent draws: a gradient, an image or text, or nothing.
    static bool hasOwnContent(const LayerStyle& style);
    void drawOwnContent(const LayerStyle& style);
    void drawBorder(const LayerStyle& style);
    void paintMaterial(const device::MaterialSettings& settings, const LayerShape& shape);
    void pushGroup(double alpha);
    // The popped group as a pattern that the caller destroys.
    cairo_pattern_t* popGroup();
    // Everything drawn so far, as one image of the canvas's size in device space, up to date
    // where a blur reading the device box `read` (mirrored at the canvas's edges) looks: the
    // canvas itself, with the open groups composited onto it where they lie until
    // restoreCanvas() puts its own pixels back.
    cairo_surface_t* backdrop(const DeviceBox& read);
    void restoreCanvas();

    const CairoImage& m_canvas;
    CairoContext m_cr;
    double m_scale { 1 };
    DeviceBox m_limits {};
    std::vector<OpenGroup> m_groups;
    PixelBuffer m_keptPixels;                  // the canvas's own pixels under the groups composited onto it
    DeviceBox m_kept {};                       // where they lie
    std::unique_ptr<RenderCaches> m_ownCaches; // when given none
    BlurredMaskCache& m_masks;
    ShapeMasks& m_shapes;
};

} // namespace sim
