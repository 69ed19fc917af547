#pragma once
// CGPath: the outline a layer's shadowPath holds. A runtime class "CGPath" that describes its
// shape instead of storing curves: a rectangle, a rounded rectangle with one corner radius, or
// an ellipse inscribed in a rectangle. The rectangle and the radius are kept exactly as given;
// a radius below zero or above half the rectangle is not clamped here, so the dump shows what
// the caller asked for and the renderer decides how to draw it.
//
// A path is immutable. The create functions follow the create rule (+1, the caller owns it);
// a UIBezierPath's `CGPath` is owned by that UIBezierPath.
#include "platform/foundation/Geometry.h"
#include "platform/runtime/Send.h"

enum class CGPathKind : long {
    Rect = 0,
    RoundedRect = 1,
    Ellipse = 2,
};

// What the dump and the renderer read from a path.
struct CGPathShape {
    CGPathKind kind { CGPathKind::Rect };
    CGRect rect {};
    double cornerRadius { 0 }; // only meaningful for RoundedRect; 0 otherwise
};

Class CGPathClass();

// New paths with one reference owned by the caller.
id CGPathCreateWithRect(CGRect rect);
id CGPathCreateWithRoundedRect(CGRect rect, double cornerRadius);
id CGPathCreateWithEllipseInRect(CGRect rect);

bool isCGPath(id object);

// Copies the shape of `path` into *shape. False (shape untouched) for no object or an object
// that is not a CGPath.
bool CGPathGetShape(id path, CGPathShape* shape);
// The smallest rectangle with non-negative size that holds the path; zero for anything that
// is not a CGPath.
CGRect CGPathGetBoundingBox(id path);
// "rect", "roundedRect" or "ellipse", as the dump writes the kind.
const char* CGPathKindName(CGPathKind kind);
