/*
 * Converts Cairo's user-space extents to whole-pixel device boxes, and combines and clips with
 * such boxes. The path, clip and rectangle queries all go through boxFromUser, which rounds
 * outwards so that partly covered pixels count.
 */
#include "sim/render/DeviceBox.h"

#include <algorithm>
#include <cmath>

namespace sim {

namespace {

// Keeps boxes far inside int when a layer's geometry is huge or not a number.
constexpr double kFarAway = 1 << 28;

// The clamp comes before the cast because converting a double outside int's range is undefined.
// NaN passes through std::clamp, so callers must rule it out first.
int clampedFloor(double value) { return static_cast<int>(std::clamp(std::floor(value), -kFarAway, kFarAway)); }
int clampedCeil(double value) { return static_cast<int>(std::clamp(std::ceil(value), -kFarAway, kFarAway)); }

DeviceBox boxFromUser(cairo_t* cr, double x1, double y1, double x2, double y2)
{
    cairo_user_to_device(cr, &x1, &y1);
    cairo_user_to_device(cr, &x2, &y2);
    if (std::isnan(x1) || std::isnan(y1) || std::isnan(x2) || std::isnan(y2))
        return {};
    // The minimum and maximum keep the box upright when the transform flips an axis. Edges at 2.3
    // and 5.1 give left 2, right 6 and width 4.
    const int left = clampedFloor(std::min(x1, x2)), top = clampedFloor(std::min(y1, y2));
    const int right = clampedCeil(std::max(x1, x2)), bottom = clampedCeil(std::max(y1, y2));
    return { left, top, right - left, bottom - top };
}

} // namespace

// Boxes that only touch share no pixels and give the default empty box. Spans 0 to 10 and 8 to 13
// give x 8 and width 2.
DeviceBox DeviceBox::intersected(const DeviceBox& other) const
{
    const int left = std::max(x, other.x), top = std::max(y, other.y);
    const int right = std::min(x + width, other.x + other.width), bottom = std::min(y + height, other.y + other.height);
    if (right <= left || bottom <= top)
        return {};
    return { left, top, right - left, bottom - top };
}

DeviceBox DeviceBox::united(const DeviceBox& other) const
{
    if (other.empty())
        return *this;
    if (empty())
        return other;
    const int left = std::min(x, other.x), top = std::min(y, other.y);
    const int right = std::max(x + width, other.x + other.width), bottom = std::max(y + height, other.y + other.height);
    return { left, top, right - left, bottom - top };
}

void clipToDeviceBox(cairo_t* cr, const DeviceBox& box)
{
    cairo_matrix_t user;
    cairo_get_matrix(cr, &user);
    // Under the identity matrix the rectangle's units are device pixels. The context's current
    // path is lost, as the clip needs the path for itself.
    cairo_identity_matrix(cr);
    cairo_new_path(cr);
    cairo_rectangle(cr, box.x, box.y, box.width, box.height);
    cairo_clip(cr);
    cairo_set_matrix(cr, &user);
}

DeviceBox devicePathBox(cairo_t* cr)
{
    double x1 = 0, y1 = 0, x2 = 0, y2 = 0;
    cairo_path_extents(cr, &x1, &y1, &x2, &y2);
    // Cairo reports all zeros for an empty path; a path of a single point also ends here.
    if (x1 == x2 && y1 == y2)
        return {};
    return boxFromUser(cr, x1, y1, x2, y2);
}

DeviceBox deviceClipBox(cairo_t* cr)
{
    double x1 = 0, y1 = 0, x2 = 0, y2 = 0;
    cairo_clip_extents(cr, &x1, &y1, &x2, &y2);
    return boxFromUser(cr, x1, y1, x2, y2);
}

DeviceBox deviceBoxOf(cairo_t* cr, double x, double y, double width, double height)
{
    return boxFromUser(cr, x, y, x + width, y + height);
}

} // namespace sim
