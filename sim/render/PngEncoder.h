#pragma once
// Renderer pixels as PNG bytes, quickly: a screen is written in a few frames' time rather than
// the hundreds a general-purpose writer takes. The files are ordinary PNGs (8 bits a channel,
// one zlib stream) that any viewer opens.
//
// Every row is filtered with the difference to the pixel on its left, which costs one
// subtraction a byte and compresses screens as well as choosing a filter per row does; the rows
// are converted and filtered on the drawing threads (DrawingThreads.h) and compressed in one go
// with libdeflate's fastest level.
#include "sim/render/PixelView.h"

#include <string>

namespace sim {

// The PNG of `pixels` with straight alpha, as Cairo's writer gives it the same pixels: RGB when
// every pixel is opaque, RGBA otherwise. Throws std::runtime_error when the compressor cannot
// be made.
std::string encodePng(const PixelView& pixels);

} // namespace sim
