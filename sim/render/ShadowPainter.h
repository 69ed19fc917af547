#pragma once
// ShadowPainter paints layer shadows into a Cairo context: outer shadows of an outline or of
// drawn content, and inward shadows that fall inside an outline. The shadow's shape is drawn
// into a scratch alpha mask in device pixels, blurred with a Gaussian of sigma = the shadow radius
// in points (times the scale), and the shadow colour is painted through it.
//
// A painter is made for one draw and borrows the context; `limits` is the device area worth
// painting (the screen), beyond which nothing is computed but a blur margin; `masks` keeps the
// frame's blurred masks, so a shadow drawn before at the same shape and sigma is not blurred
// again, and `shapes` the frame's outline coverage, which inward shadows are cut by.
#include "sim/render/BlurredMaskCache.h"
#include "sim/render/DeviceBox.h"
#include "sim/render/LayerStyle.h"
#include "sim/render/ShapeMasks.h"

#include <cairo.h>

#include <functional>
#include <optional>

namespace sim {

// Adds an outline to the current path of the context given, in its user space.
using OutlineBuilder = std::function<void(cairo_t*)>;

class ShadowPainter {
public:
    ShadowPainter(cairo_t* cr, double scale, DeviceBox limits, BlurredMaskCache& masks, ShapeMasks& shapes);

    // Behind the outline, moved by the shadow's offset.
    void paintOuter(const ShadowStyle& shadow, const OutlineBuilder& outline) const;
    // Behind content drawn into `content` (a pattern in the context's device space, such as a
    // popped group) within `extent` (user space): the shadow follows the content's alpha.
    void paintOuterOfContent(const ShadowStyle& shadow, cairo_pattern_t* content, CGRect extent) const;
    // Inside the outline only: the outside of the outline, moved by the offset and blurred,
    // as seen through the outline. Nothing outside the outline changes. When the outline is
    // `shape`, the mask is made from the shape's coverage and the blurred mask is cut by it,
    // rather than Cairo filling and clipping to the outline: the same pixels, without Cairo's
    // scans of a curved outline at every shadow.
    void paintInner(
        const ShadowStyle& shadow, const OutlineBuilder& outline, const std::optional<LayerShape>& shape) const;
    // The same painted into a group of its own and that put through `layerOutline`, as a layer
    // masking to its rounded outline with nothing else inside shows its shadow, but without the
    // group: both masks in one pass. False (nothing painted) when that cannot be done so; the
    // caller paints the group then.
    bool paintInnerThrough(const ShadowStyle& shadow, const OutlineBuilder& outline,
        const std::optional<LayerShape>& shape, const LayerShape& layerOutline) const;

private:
    // An inward shadow's mask before the blur, where it lies, and the coverage it is cut by
    // (none when Cairo must clip to the outline instead).
    struct InnerMask {
        CairoImage mask;
        DeviceBox box;
        ShapeMasks::Placed cut;
    };
    std::optional<InnerMask> innerMask(
        const ShadowStyle& shadow, const OutlineBuilder& outline, const std::optional<LayerShape>& shape) const;
    static Rgba colourOf(const ShadowStyle& shadow);
    // `mask` blurred (or found blurred before) and cut by `cut` if given.
    const CairoImage& shadowMask(
        CairoImage mask, const DeviceBox& box, const ShadowStyle& shadow, const ShapeMasks::Placed* cut) const;
    double sigmaInPixels(const ShadowStyle& shadow) const;
    int marginFor(const ShadowStyle& shadow) const;
    // A context drawing into `mask` whose user space is the painter's, moved by the offset.
    cairo_t* maskContext(cairo_surface_t* mask, const DeviceBox& box, const ShadowStyle& shadow) const;
    // Blurs `mask` (or finds it blurred before), cuts it by `cut` if given, and paints the
    // shadow's colour through it.
    void paintThrough(CairoImage mask, const DeviceBox& box, const ShadowStyle& shadow,
        const ShapeMasks::Placed* cut = nullptr) const;

    cairo_t* m_cr { nullptr };
    double m_scale { 1 };
    DeviceBox m_limits {};
    BlurredMaskCache& m_masks;
    ShapeMasks& m_shapes;
};

} // namespace sim
