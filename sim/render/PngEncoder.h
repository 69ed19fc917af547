#pragma once
// PngEncoder turns renderer pixels into PNG bytes quickly: a screen is written in a few frames'
// time rather than the hundreds a general-purpose writer takes. The files are ordinary PNGs
// (8 bits a channel, one zlib stream) that any viewer opens.
//
// Every row is filtered with the difference to the pixel on its left, which costs one
// subtraction a byte and compresses screens about as well as choosing a filter for each row;
// rows are converted, filtered and compressed on the drawing threads (DrawingThreads.h), in one
// band of rows a thread, at the fastest level of libdeflate and zlib. An encoder keeps its buffers from one picture to
// the next, so a renderer that keeps one does not fault in a screen's worth of fresh memory every frame.
#include "sim/render/PixelView.h"

#include <cstdint>
#include <memory>
#include <string_view>
#include <vector>

struct libdeflate_compressor;

namespace sim {

class PngEncoder {
public:
    PngEncoder();
    ~PngEncoder();
    PngEncoder(const PngEncoder&) = delete;
    PngEncoder& operator=(const PngEncoder&) = delete;

    // The PNG of `pixels` with straight alpha, as Cairo's writer gives the same pixels: RGB
    // when every pixel is opaque, RGBA otherwise. The bytes live in the encoder until its next
    // picture. Throws std::runtime_error for an empty image.
    std::string_view encode(const PixelView& pixels);

private:
    // The rows of one drawing thread, and their compressed blocks.
    struct Band {
        std::vector<uint8_t> bytes; // `size` of them used
        size_t size { 0 };
        size_t rowsSize { 0 };
        unsigned long check { 1 }; // the rows' Adler-32
    };
    struct CompressorDeleter {
        void operator()(libdeflate_compressor* compressor) const;
    };

    void compressRows(int height, size_t rowBytes);

    // libdeflate's compressor serves one thread at a time: the last band's.
    std::unique_ptr<libdeflate_compressor, CompressorDeleter> m_compressor;
    std::vector<uint8_t> m_rows;
    std::vector<Band> m_bands;
    std::vector<uint8_t> m_png;
};

} // namespace sim
