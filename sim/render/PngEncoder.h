#pragma once
// PngEncoder turns renderer pixels into PNG bytes quickly: a screen is written in a few frames'
// time rather than the hundreds a general-purpose writer takes. The files are ordinary PNGs
// (8 bits a channel, one zlib stream) that any viewer opens.
//
// Every row is filtered with the difference to the pixel on its left, which costs one
// subtraction a byte and compresses screens about as well as choosing a filter for each row.
// The rows are cut into one band for each drawing thread (DrawingThreads.h), and each thread
// filters and compresses its own band at the fastest level of zlib or libdeflate. An encoder
// keeps its buffers and the bands of its last picture: a band whose filtered rows come out as
// they were keeps its compressed bytes, so a screen that did not change there is not
// compressed again.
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

    // How many bands of the last picture were compressed afresh (the others kept their bytes).
    int bandsCompressedForTesting() const { return m_bandsCompressed; }

private:
    // Bytes not cleared when they are made (a screen's worth of them would cost as much to
    // clear as to fill): every byte used is written before it is read.
    class Bytes {
    public:
        uint8_t* data() const { return m_bytes.get(); }
        size_t size() const { return m_size; }
        // Room for `size` bytes, those there before kept only when there was room for them.
        void resize(size_t size)
        {
            if (size > m_capacity) {
                m_bytes.reset(new uint8_t[size]);
                m_capacity = size;
            }
            m_size = size;
        }

    private:
        std::unique_ptr<uint8_t[]> m_bytes;
        size_t m_size { 0 };
        size_t m_capacity { 0 };
    };

    // The filtered rows [firstRow, endRow) of one drawing thread, and their compressed blocks.
    struct Band {
        int firstRow { 0 };
        int endRow { 0 };
        Bytes bytes; // `size` of them used
        size_t size { 0 };
        unsigned long check { 1 }; // the rows' Adler-32
    };
    struct CompressorDeleter {
        void operator()(libdeflate_compressor* compressor) const;
    };

    void layOutBands(int width, int height, int channels);
    // Filters the band's rows into m_rows; answers whether any came out different from the
    // rows there before (always, unless `compare`: m_rows holds the last picture's rows).
    bool filterBand(const PixelView& pixels, const Band& band, bool compare);
    void compressBand(Band& band, bool last);

    // libdeflate's compressor serves one thread at a time: the last band's.
    std::unique_ptr<libdeflate_compressor, CompressorDeleter> m_compressor;
    Bytes m_rows;
    std::vector<Band> m_bands;
    Bytes m_png;
    // What m_rows and m_bands hold: the width, height and channels of the last picture.
    int m_width { 0 };
    int m_height { 0 };
    int m_channels { 0 };
    size_t m_rowBytes { 0 };
    int m_bandsCompressed { 0 };
};

} // namespace sim
