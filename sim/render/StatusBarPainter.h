#pragma once
// The status bar the device draws over the screen of an app that shows one: the time at the
// leading side, and the signal bars and the battery at the trailing side, within the top `height`
// points of the screen (its safe area's top inset): black over the light appearance, white over
// the black a sheet leaves above what it pushed back.
#include "platform/foundation/Geometry.h"

#include <cairo.h>

namespace sim {

// Draws the bar with `cr` in points, over a screen `width` points wide.
enum class StatusBarContent {
    Dark,
    Light,
};
void paintStatusBar(cairo_t* cr, double width, double height, StatusBarContent content);

} // namespace sim
