#pragma once
// Draws UIImages: an image view's image by its content mode, and a layer's contents when they
// are an image. A template image (UIImageDrawsAsTemplate) is drawn as a mask filled with the
// tint colour given; any other image with its own pixels.
#include "sim/render/LayerStyle.h"

#include "platform/foundation/Geometry.h"
#include "platform/runtime/Send.h"

#include <cairo.h>

#include <optional>

namespace sim {

// Draws `image` stretched over `target` (user space). A template image without a tint colour
// is drawn in black.
void paintImage(cairo_t* cr, id image, CGRect target, const std::optional<Rgba>& tint);

// The image of a UIImageView over its bounds: scale to fill (0, and redraw, 3), aspect fit (1), aspect fill
// (2, not clipped unless the layer masks), any other mode at the image's own size, centred.
// Template images take the view's tintColor.
void paintImageView(cairo_t* cr, id imageView, CGRect bounds);

} // namespace sim
