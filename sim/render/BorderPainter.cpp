#include "sim/render/BorderPainter.h"

#include "sim/render/DeviceBox.h"

#include <algorithm>
#include <cmath>

namespace sim {

namespace {

void appendRing(cairo_t* cr, const LayerShape& shape, double width)
{
    cairo_new_path(cr);
    appendShapeOrRing(cr, shape, width);
}

// Inside a clip of curves Cairo intersects each fill with the clip's outline, which costs the
// same for a piece as for the whole: there the ring is filled whole.
bool clipIsRectangular(cairo_t* cr)
{
    cairo_rectangle_list_t* rectangles = cairo_copy_clip_rectangle_list(cr);
    const bool rectangular = rectangles->status == CAIRO_STATUS_SUCCESS;
    cairo_rectangle_list_destroy(rectangles);
    return rectangular;
}

void fillRingWithin(cairo_t* cr, const LayerShape& shape, double width, const DeviceBox& piece)
{
    if (piece.empty())
        return;
    cairo_save(cr);
    clipToDeviceBox(cr, piece);
    appendRing(cr, shape, width);
    cairo_fill(cr);
    cairo_restore(cr);
}

} // namespace

void paintBorder(cairo_t* cr, const LayerShape& shape, double width, const Rgba& colour, ShapeMasks& shapes)
{
    if (!(width > 0) || !(colour[3] > 0) || isEmptyShape(shape))
        return;
    cairo_save(cr);
    cairo_set_fill_rule(cr, CAIRO_FILL_RULE_EVEN_ODD);
    cairo_set_source_rgba(cr, colour[0], colour[1], colour[2], colour[3]);
    const CGRect rect = CGRectStandardize(shape.rect);
    const DeviceBox whole = deviceBoxOf(cr, rect.origin.x, rect.origin.y, rect.size.width, rect.size.height);
    if (static_cast<double>(whole.width) * whole.height < ShapeMasks::kLargestMask) {
        shapes.fill(cr, shape, width);
        cairo_restore(cr);
        return;
    }
    // The ring keeps within `reach` of the edges but at the corners, which reach the radius's
    // span along each side, inner corner included.
    const double span = shape.continuous ? kContinuousCornerSpan : 1;
    double reach = width + drawnCornerRadius(shape) * span, unused = 0;
    cairo_user_to_device_distance(cr, &reach, &unused);
    const int side = static_cast<int>(std::ceil(std::abs(reach))) + 1;
    const int middleWidth = whole.width - 2 * side, middleHeight = whole.height - 2 * side;
    if (middleWidth <= 0 || middleHeight <= 0 || !clipIsRectangular(cr)) {
        appendRing(cr, shape, width);
        cairo_fill(cr);
        cairo_restore(cr);
        return;
    }
    const int columns[] = { whole.x, whole.x + side, whole.x + side + middleWidth, whole.x + whole.width };
    const int rows[] = { whole.y, whole.y + side, whole.y + side + middleHeight, whole.y + whole.height };
    for (int row = 0; row < 3; ++row) {
        for (int column = 0; column < 3; ++column) {
            if (row == 1 && column == 1)
                continue;
            fillRingWithin(cr, shape, width,
                DeviceBox {
                    columns[column], rows[row], columns[column + 1] - columns[column], rows[row + 1] - rows[row] });
        }
    }
    cairo_restore(cr);
}

} // namespace sim
