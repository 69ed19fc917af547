#pragma once
// A layer's `filters` and `compositingFilter` as the renderer applies them: the layer and its
// tree are drawn as one group, the filters change the group's pixels in order, and the group is
// composited onto what lies behind with the blend mode the compositing filter names.
//
// Filters are read by name: a string, or an object answering `name` (its parameters then read
// with valueForKey: when it answers that). The filters that change a glass surface's look are
// drawn: "gaussianBlur" (inputRadius in points, 10 without) blurs the content; "colorSaturate"
// and "colorBrightness" (inputAmount) saturate and brighten it as the materials do; the vibrant
// colour matrices ("vibrantColorMatrix", "vibrantDark", "vibrantLight", any name that starts
// with "vibrant") turn the content grey and let half of what lies behind show through it.
// Compositing filters name blend modes ("multiply", "screen", "overlay", "darken", "lighten",
// "colorDodge", "colorBurn", "softLight", "hardLight", "difference", "exclusion", each also with
// "BlendMode" after it, "plusL" / "plusLighter" and "plusD" / "plusDarker"). Any other name
// draws as if the layer had no such filter.
#include "sim/render/PixelView.h"

#include "platform/runtime/Send.h"

#include <cairo.h>

#include <vector>

namespace sim {

struct LayerFilter {
    enum class Kind { GaussianBlur, Saturate, Brightness };
    Kind kind { Kind::GaussianBlur };
    double amount { 0 }; // blur radius in points, saturation factor, brightness offset
};

enum class BlendMode { Normal, Cairo, PlusDarker };

struct LayerEffects {
    std::vector<LayerFilter> filters;
    BlendMode blend { BlendMode::Normal };
    cairo_operator_t cairoOperator { CAIRO_OPERATOR_OVER }; // for BlendMode::Cairo
    // The group's alpha as it is composited: 1, halved by each vibrant filter.
    double alpha { 1 };

    bool empty() const { return filters.empty() && blend == BlendMode::Normal; }
    // How far, in points, the filters spread the content beyond where it was drawn.
    double spread() const;
};

LayerEffects readLayerEffects(id layer);

// Applies `filters` in order to `image`, drawn at `scale` pixels per point.
void applyLayerFilters(PixelView image, const std::vector<LayerFilter>& filters, double scale);

// Composites `source` onto `destination` with the plus-darker blend (premultiplied: alpha
// sa + da - sa da, colour max(0, sc + dc - sa da)), `source` scaled by `alpha` first. Source
// pixel (x, y) lands on destination pixel (x + offsetX, y + offsetY); what falls outside the
// destination is dropped.
void plusDarkerPixels(PixelView destination, PixelView source, int offsetX, int offsetY, double alpha);

} // namespace sim
