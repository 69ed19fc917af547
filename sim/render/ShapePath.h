#pragma once
// The outlines the renderer fills, strokes and clips with: a layer's rounded rectangle
// (circular arcs, or the continuous curve, on the corners its mask names) and the shapes a
// CGPath describes. Outlines are added to the current path of a Cairo context, in its user
// space (points in the layer's coordinates), clockwise on screen.
#include "platform/foundation/Geometry.h"
#include "platform/toolkit/CGPath.h"

#include <cairo.h>

namespace sim {

// Corner bits of a layer's maskedCorners.
inline constexpr unsigned long kTopLeftCorner = 1;
inline constexpr unsigned long kTopRightCorner = 2;
inline constexpr unsigned long kBottomLeftCorner = 4;
inline constexpr unsigned long kBottomRightCorner = 8;
inline constexpr unsigned long kAllCorners = 15;

// How far along each edge a continuous corner of radius 1 reaches.
inline constexpr double kContinuousCornerSpan = 1.52866483;

struct LayerShape {
    CGRect rect {};
    double cornerRadius { 0 };
    bool continuous { false };
    unsigned long maskedCorners { kAllCorners };
};

// The radius the corners are drawn with: 0 for a radius below zero (or not a number), at most
// half the shorter side for circular corners, and for continuous ones at most what lets two
// corners of kContinuousCornerSpan x radius meet on the shorter side.
double drawnCornerRadius(const LayerShape& shape);

// True when the shape has no area.
bool isEmptyShape(const LayerShape& shape);

void appendLayerShape(cairo_t* cr, const LayerShape& shape);

// The shape moved `inset` inwards on every side, its corners following the outline: the
// radius less the inset, at least 0. Empty when the inset reaches the middle.
LayerShape insetShape(const LayerShape& shape, double inset);

// A rectangle, a rounded rectangle with circular corners (radius limited as above) or an
// ellipse.
void appendPathShape(cairo_t* cr, const CGPathShape& shape);

} // namespace sim
