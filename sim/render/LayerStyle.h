#pragma once
// What the renderer draws for one layer: the layer's own state, read with the layer's messages
// as a render server reads the layer tree. Visibility, opacity and geometry never come from the
// view that owns the layer: a view's setHidden: and setAlpha: pass their values on to its layer,
// while a replaced view getter (`hidden` answering yes) changes only what the view answers, not
// what is drawn. The view is kept for the content it alone holds (an image view's image, a
// label's text).
#include "sim/render/ShapePath.h"

#include "platform/foundation/Geometry.h"
#include "platform/runtime/Send.h"

#include <array>
#include <optional>

namespace sim {

// A colour as red, green, blue and alpha on the 0..1 scale, straight alpha, unclamped.
using Rgba = std::array<double, 4>;

// A CGColor or a UIColor (asked with getRed:green:blue:alpha:); none for anything else.
std::optional<Rgba> colourOf(id colour);

struct ShadowStyle {
    Rgba colour { 0, 0, 0, 1 };
    CGSize offset {};
    double opacity { 0 };
    double radius { 0 };     // the Gaussian's sigma, in points
    id path { nullptr };     // a CGPath, or none for the layer's own outline
    bool inverted { false }; // cast inward, inside the path
};

struct LayerStyle {
    id layer { nullptr };
    id view { nullptr }; // the view whose layer this is, or none
    bool hidden { false };
    double opacity { 1 };
    CGRect frame {};
    CGRect bounds {};
    LayerShape shape {}; // the bounds with the layer's corners
    bool masksToBounds { false };
    std::optional<Rgba> background;
    double borderWidth { 0 };
    std::optional<Rgba> borderColour;
    ShadowStyle shadow;

    // A shadow that shows: some opacity and a colour that is not clear.
    bool hasShadow() const { return shadow.opacity > 0 && shadow.colour[3] > 0; }
};

LayerStyle readLayerStyle(id layer);

// Whether `object` is an instance of the class named `className` (or a subclass); false when
// no class has that name.
bool isKindOfClassNamed(id object, const char* className);

} // namespace sim
