/*
 * Loads a whole PNG file into memory, checks its size and decodes it, turning each failure into an
 * exception that names the file.
 */
#include "sim/gallery/PngFile.h"

#include "sim/render/PngDecoder.h"

#include <fstream>
#include <iterator>
#include <stdexcept>
#include <string>

namespace sim {

namespace {

// The largest side the gallery reads: a screen's at most (ScreenRenderer.h).
constexpr int kLargestSide = 16384;

} // namespace

CairoImage readPngFile(const std::filesystem::path& file)
{
    std::ifstream in(file, std::ios::binary);
    if (!in)
        throw std::runtime_error("cannot read " + file.string() + ": no such file");
    // The extra parentheses keep this from being parsed as a function declaration.
    const std::string bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    const std::optional<PngSize> size = pngSize(bytes);
    if (!size)
        throw std::runtime_error("cannot read " + file.string() + ": not a PNG");
    // Checked before the image is allocated, so a header claiming a huge size costs no memory.
    if (size->width > kLargestSide || size->height > kLargestSide)
        throw std::runtime_error("cannot read " + file.string() + ": larger than a screen");
    CairoImage image = CairoImage::uncleared(size->width, size->height);
    if (!decodePng(bytes, image.pixels()))
        throw std::runtime_error("cannot read " + file.string() + ": a damaged PNG");
    image.markDirty();
    return image;
}

} // namespace sim
