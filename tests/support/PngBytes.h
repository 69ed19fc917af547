#pragma once
// A PNG encoder of the tests' own (stored deflate blocks, no filtering), so the files fed to
// the image loader are made independently of the library that reads them.
#include <cstdint>
#include <string>
#include <vector>

namespace png_bytes {

struct Image {
    uint32_t width;
    uint32_t height;
    uint8_t colourType; // 0 grey, 2 RGB, 3 palette, 4 grey + alpha, 6 RGBA
    uint8_t bitDepth;
    std::vector<uint8_t> samples;           // rows packed as the format says, without filter bytes
    std::vector<uint8_t> palette = {};      // RGB triples (colour type 3)
    std::vector<uint8_t> transparency = {}; // tRNS contents
};

// The bytes of a complete PNG file holding `image`.
std::string encode(const Image& image);

} // namespace png_bytes
