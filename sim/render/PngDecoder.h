#pragma once
// Reads PNG files into renderer pixels (premultiplied, see PixelView.h). The kind the renderer
// writes (8-bit RGB or RGBA rows, not interlaced) is inflated with libdeflate, and opaque rows
// that depend on no row above them (PngEncoder.h filters every row so) are undone on the
// drawing threads (DrawingThreads.h); any other PNG is read through libpng.
#include "sim/render/PixelView.h"

#include <optional>
#include <string_view>

namespace sim {

struct PngSize {
    int width { 0 };
    int height { 0 };
    bool operator==(const PngSize&) const = default;
};

// The width and height in the header of the PNG file `file` (its bytes); nothing when it does
// not start as a PNG does.
std::optional<PngSize> pngSize(std::string_view file);

// Decodes the PNG file `file` into `pixels`, which must have the file's width and height;
// answers false (leaving the pixels undefined) for a damaged file or any other size.
bool decodePng(std::string_view file, const PixelView& pixels);

} // namespace sim
