#pragma once
// Whole-pixel rectangles in device space (the pixels of the screen image), and the boxes of a
// Cairo context's current path and clip in that space. The renderer's transforms only scale and
// translate, so a user-space rectangle maps to a device-space one.
#include <cairo.h>

namespace sim {

struct DeviceBox {
    int x { 0 };
    int y { 0 };
    int width { 0 };
    int height { 0 };

    bool empty() const { return width <= 0 || height <= 0; }
    DeviceBox expanded(int by) const { return { x - by, y - by, width + 2 * by, height + 2 * by }; }
    DeviceBox intersected(const DeviceBox& other) const;
    // The smallest box holding both; an empty box adds nothing.
    DeviceBox united(const DeviceBox& other) const;
    bool operator==(const DeviceBox&) const = default;
};

// The pixels the current path touches (empty for no path).
DeviceBox devicePathBox(cairo_t* cr);
// The pixels the current clip lets through.
DeviceBox deviceClipBox(cairo_t* cr);
// Narrows the clip of `cr` to `box`, in device pixels; the user space stays as it is.
void clipToDeviceBox(cairo_t* cr, const DeviceBox& box);
// The pixels a user-space rectangle covers.
DeviceBox deviceBoxOf(cairo_t* cr, double x, double y, double width, double height);

} // namespace sim
