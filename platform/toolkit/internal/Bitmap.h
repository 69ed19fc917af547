#pragma once
// A block of pixels in memory: rows top to bottom, 4 bytes a pixel in the order red, green,
// blue, alpha, with straight (not premultiplied) alpha. Plain value; whoever holds it owns it.
#include <cstdint>
#include <vector>

namespace toolkit {

struct Bitmap {
    long width { 0 };
    long height { 0 };
    std::vector<uint8_t> rgba; // width * height * 4 bytes
};

} // namespace toolkit
