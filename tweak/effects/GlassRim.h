#pragma once
// The hairline rim of a glass surface: a rounded outline with a faint white border, set on a
// layer in one fixed order. Icons, widgets, the dock and the Home Screen glass differ only in
// the outline they follow and the border's width.
#include "platform/runtime/Object.h"

namespace lumiqa {

struct RimOutline {
    id cornerCurve;      // "circular", "continuous", or a host layer's own curve
    double cornerRadius; // points
    double borderWidth;  // points
};

// On `layer`, in this order: masksToBounds yes, the corner curve, the corner radius, the
// hairline border colour, the border width, continuous corners yes.
void outlineGlassRim(id layer, const RimOutline& outline);

// White at alpha 0.1, as a CGColor: the border of every glass rim and module material. One
// colour for the life of the process.
id hairlineBorderColor();

} // namespace lumiqa
