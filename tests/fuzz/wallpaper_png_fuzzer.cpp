// The renderer's PNG reader, over the bytes of the wallpaper file in the device root: any bytes
// give the picture or a refusal, never a crash, a read past the file or a write past the pixels.
#include "tests/fuzz/FuzzFiles.h"

#include "sim/render/PixelBuffer.h"
#include "sim/render/PngDecoder.h"

#include <optional>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const std::string_view file = fuzz::bytesOf(data, size);
    const std::optional<sim::PngSize> header = sim::pngSize(file);
    // The process reads only a file of its screen's size; a bound of that order keeps the
    // fuzzer's pixel buffers small.
    if (!header || header->width <= 0 || header->height <= 0 || header->width > 4096
        || static_cast<long>(header->width) * header->height > 1 << 20)
        return 0;
    sim::PixelBuffer pixels(header->width, header->height);
    sim::decodePng(file, pixels.view());
    // A size other than the file's is refused, never read into.
    sim::PixelBuffer other(header->width + 1, header->height);
    fuzz::check(!sim::decodePng(file, other.view()), "a picture of another size was read");
    return 0;
}
