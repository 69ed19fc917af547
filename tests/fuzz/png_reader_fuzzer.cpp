// The PNG reader, over the bytes UIImage reads from a file: any bytes give an image within the
// limits or an error, never a crash or an allocation past the pixel bound.
#include "tests/fuzz/FuzzFiles.h"

#include "platform/toolkit/internal/PngReader.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    std::string error;
    std::optional<toolkit::Bitmap> bitmap = toolkit::readPng(fuzz::bytesOf(data, size), &error);
    if (!bitmap) {
        fuzz::check(!error.empty(), "a refused PNG has no reason");
        return 0;
    }
    fuzz::check(static_cast<unsigned long long>(bitmap->width) * bitmap->height <= toolkit::kMaxPngPixels,
        "an image beyond the pixel bound was decoded");
    fuzz::check(bitmap->rgba.size() == std::size_t(bitmap->width) * bitmap->height * 4, "pixels do not fill the image");
    return 0;
}
