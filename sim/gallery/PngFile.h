#pragma once
// Reads a PNG file into renderer pixels, the images the gallery compares and crops.
#include "sim/render/CairoImage.h"

#include <filesystem>

namespace sim {

// The image in `file`, premultiplied ARGB32 whatever the file's own format; throws
// std::runtime_error naming the file when it is missing, not a PNG, damaged or larger than a
// screen.
CairoImage readPngFile(const std::filesystem::path& file);

} // namespace sim
