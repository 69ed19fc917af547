#pragma once
// CGColor: the colour value layers hold (backgroundColor, borderColor, shadowColor, gradient
// colours). A runtime class "CGColor" with red, green, blue and alpha on the 0..1 scale of
// extended sRGB; components are kept exactly as given, never clamped, so a value above 1 or
// below 0 reaches the dump and the renderer unchanged.
//
// A colour is immutable and reference counted like any object. CGColorCreateRGBA follows the
// create rule (+1, the caller owns it); a UIColor's `CGColor` is owned by that UIColor and
// lives as long as it. The C accessors below are what the tree dump and the renderer read.
#include "platform/runtime/Send.h"

#include <cstddef>

Class CGColorClass();

// A new colour with one reference owned by the caller.
id CGColorCreateRGBA(double red, double green, double blue, double alpha);
// A new colour (+1) with the components of `color` and another alpha; null for no colour.
id CGColorCreateCopyWithAlpha(id color, double alpha);

bool isCGColor(id object);

// Copies red, green, blue, alpha into rgba. False (rgba untouched) for no object or an object
// that is not a CGColor.
bool CGColorGetRGBA(id color, double rgba[4]);
// The four components in order red, green, blue, alpha, valid while the colour lives; null
// for anything that is not a CGColor.
const double* CGColorGetComponents(id color);
// 4 for every colour (grey colours are kept as RGB too); 0 for anything else.
size_t CGColorGetNumberOfComponents(id color);
// The alpha component; 0 for anything that is not a CGColor.
double CGColorGetAlpha(id color);
// Same components, exactly; two null colours are equal.
bool CGColorEqualToColor(id a, id b);
