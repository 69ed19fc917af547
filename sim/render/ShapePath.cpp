#include "sim/render/ShapePath.h"

#include <algorithm>
#include <array>
#include <cmath>

namespace sim {

namespace {

// A point near a corner as distances from the corner: `back` along the edge the outline
// arrives on, `on` along the edge it leaves by (both in units of the radius).
struct CornerPoint {
    double back;
    double on;
};

// The continuous corner as three cubic pieces (control, control, end), after the outline has
// come to (kContinuousCornerSpan, 0).
constexpr std::array<CornerPoint, 9> kContinuousPieces { {
    { 1.08849323, 0 },
    { 0.86840689, 0.02553593 },
    { 0.66993427, 0.06549600 },
    { 0.37282392, 0.18611757 },
    { 0.18611757, 0.37282392 },
    { 0.06549600, 0.66993427 },
    { 0.02553593, 0.86840689 },
    { 0, 1.08849323 },
    { 0, kContinuousCornerSpan },
} };

// A quarter circle as one cubic piece, after the outline has come to (1, 0).
constexpr double kArcHandle = 0.55228475;
constexpr std::array<CornerPoint, 3> kCircularPieces { {
    { 1 - kArcHandle, 0 },
    { 0, 1 - kArcHandle },
    { 0, 1 },
} };

struct Corner {
    CGPoint at;
    CGPoint back; // unit vector from the corner along the edge the outline arrives on
    CGPoint on;   // unit vector from the corner along the edge it leaves by
    unsigned long bit;
};

CGPoint place(const Corner& corner, CornerPoint point, double radius)
{
    return CGPointMake(corner.at.x + (corner.back.x * point.back + corner.on.x * point.on) * radius,
        corner.at.y + (corner.back.y * point.back + corner.on.y * point.on) * radius);
}

template<size_t N>
void appendCorner(
    cairo_t* cr, const Corner& corner, double radius, double span, const std::array<CornerPoint, N>& pieces)
{
    const CGPoint start = place(corner, { span, 0 }, radius);
    cairo_line_to(cr, start.x, start.y);
    for (size_t i = 0; i + 2 < N; i += 3) {
        const CGPoint c1 = place(corner, pieces[i], radius);
        const CGPoint c2 = place(corner, pieces[i + 1], radius);
        const CGPoint end = place(corner, pieces[i + 2], radius);
        cairo_curve_to(cr, c1.x, c1.y, c2.x, c2.y, end.x, end.y);
    }
}

} // namespace

double drawnCornerRadius(const LayerShape& shape)
{
    const CGRect rect = CGRectStandardize(shape.rect);
    const double shorter = std::min(rect.size.width, rect.size.height);
    if (!(shape.cornerRadius > 0) || !(shorter > 0))
        return 0;
    const double limit = shape.continuous ? shorter / 2 / kContinuousCornerSpan : shorter / 2;
    return std::min(shape.cornerRadius, limit);
}

bool isEmptyShape(const LayerShape& shape)
{
    const CGRect rect = CGRectStandardize(shape.rect);
    return !(rect.size.width > 0) || !(rect.size.height > 0);
}

void appendLayerShape(cairo_t* cr, const LayerShape& shape)
{
    const CGRect rect = CGRectStandardize(shape.rect);
    const double radius = drawnCornerRadius(shape);
    if (radius <= 0 || (shape.maskedCorners & kAllCorners) == 0) {
        cairo_rectangle(cr, rect.origin.x, rect.origin.y, rect.size.width, rect.size.height);
        return;
    }
    const double minX = rect.origin.x, minY = rect.origin.y;
    const double maxX = minX + rect.size.width, maxY = minY + rect.size.height;
    // Clockwise on screen (y grows downwards), starting where the top-left corner begins.
    const std::array<Corner, 4> corners { {
        { { minX, minY }, { 0, 1 }, { 1, 0 }, kTopLeftCorner },
        { { maxX, minY }, { -1, 0 }, { 0, 1 }, kTopRightCorner },
        { { maxX, maxY }, { 0, -1 }, { -1, 0 }, kBottomRightCorner },
        { { minX, maxY }, { 1, 0 }, { 0, -1 }, kBottomLeftCorner },
    } };
    cairo_new_sub_path(cr);
    for (const Corner& corner : corners) {
        if (!(shape.maskedCorners & corner.bit))
            cairo_line_to(cr, corner.at.x, corner.at.y);
        else if (shape.continuous)
            appendCorner(cr, corner, radius, kContinuousCornerSpan, kContinuousPieces);
        else
            appendCorner(cr, corner, radius, 1, kCircularPieces);
    }
    cairo_close_path(cr);
}

LayerShape insetShape(const LayerShape& shape, double inset)
{
    const CGRect rect = CGRectStandardize(shape.rect);
    LayerShape inner = shape;
    inner.rect = CGRectMake(rect.origin.x + inset, rect.origin.y + inset, std::max(rect.size.width - 2 * inset, 0.0),
        std::max(rect.size.height - 2 * inset, 0.0));
    inner.cornerRadius = std::max(drawnCornerRadius(shape) - inset, 0.0);
    return inner;
}

void appendPathShape(cairo_t* cr, const CGPathShape& shape)
{
    const CGRect rect = CGRectStandardize(shape.rect);
    switch (shape.kind) {
    case CGPathKind::Rect: cairo_rectangle(cr, rect.origin.x, rect.origin.y, rect.size.width, rect.size.height); return;
    case CGPathKind::RoundedRect:
        appendLayerShape(cr, LayerShape { rect, shape.cornerRadius, false, kAllCorners });
        return;
    case CGPathKind::Ellipse:
        if (rect.size.width <= 0 || rect.size.height <= 0)
            return;
        cairo_save(cr);
        cairo_translate(cr, rect.origin.x + rect.size.width / 2, rect.origin.y + rect.size.height / 2);
        cairo_scale(cr, rect.size.width / 2, rect.size.height / 2);
        cairo_new_sub_path(cr);
        cairo_arc(cr, 0, 0, 1, 0, 2 * M_PI);
        cairo_close_path(cr);
        cairo_restore(cr);
        return;
    }
}

} // namespace sim
