#include "sim/render/PngEncoder.h"

#include "sim/render/DrawingThreads.h"

#include <libdeflate.h>

#include <atomic>
#include <cstring>
#include <memory>
#include <stdexcept>
#include <vector>

namespace sim {

namespace {

// libdeflate's fastest level: a screen compresses to about the size zlib's default level gives
// the same rows, in a tenth of the time.
constexpr int kCompressionLevel = 1;
constexpr uint8_t kSubFilter = 1;

struct CompressorDeleter {
    void operator()(libdeflate_compressor* compressor) const { libdeflate_free_compressor(compressor); }
};

void putWord(std::string& out, uint32_t value)
{
    const char bytes[4] = { static_cast<char>(value >> 24), static_cast<char>(value >> 16),
        static_cast<char>(value >> 8), static_cast<char>(value) };
    out.append(bytes, 4);
}

void putChunk(std::string& out, const char (&type)[5], const void* data, size_t size)
{
    putWord(out, static_cast<uint32_t>(size));
    const size_t start = out.size();
    out.append(type, 4);
    if (size > 0)
        out.append(static_cast<const char*>(data), size);
    putWord(out, libdeflate_crc32(0, out.data() + start, size + 4));
}

bool everyPixelOpaque(const PixelView& pixels)
{
    std::atomic<bool> opaque { true };
    splitWork(pixels.height, static_cast<long>(pixels.width) * pixels.height, 1, [&](int begin, int end) {
        uint32_t all = 0xff000000U;
        for (int y = begin; y < end && all == 0xff000000U; ++y) {
            const uint32_t* row = pixels.row(y);
            for (int x = 0; x < pixels.width; ++x)
                all &= row[x];
        }
        if ((all & 0xff000000U) != 0xff000000U)
            opaque = false;
    });
    return opaque;
}

// A premultiplied channel at `alpha` made straight, rounded as Cairo's writer rounds it.
inline uint8_t straight(uint32_t channel, uint32_t alpha)
{
    return static_cast<uint8_t>((channel * 255 + alpha / 2) / alpha);
}

// Row `y` as PNG bytes, each byte less the one a pixel to its left (the Sub filter).
template<int Channels>
void filterRow(const uint32_t* row, int width, uint8_t* out)
{
    uint8_t previous[4] = {};
    for (int x = 0; x < width; ++x) {
        const uint32_t pixel = row[x];
        const uint32_t alpha = alphaOf(pixel);
        uint8_t bytes[4];
        if (Channels == 3 || alpha == 255) {
            bytes[0] = static_cast<uint8_t>(redOf(pixel));
            bytes[1] = static_cast<uint8_t>(greenOf(pixel));
            bytes[2] = static_cast<uint8_t>(blueOf(pixel));
        } else if (alpha == 0) {
            bytes[0] = bytes[1] = bytes[2] = 0;
        } else {
            bytes[0] = straight(redOf(pixel), alpha);
            bytes[1] = straight(greenOf(pixel), alpha);
            bytes[2] = straight(blueOf(pixel), alpha);
        }
        bytes[3] = static_cast<uint8_t>(alpha);
        for (int c = 0; c < Channels; ++c) {
            out[c] = static_cast<uint8_t>(bytes[c] - previous[c]);
            previous[c] = bytes[c];
        }
        out += Channels;
    }
}

} // namespace

std::string encodePng(const PixelView& pixels)
{
    if (pixels.empty())
        throw std::runtime_error("cannot encode an empty image as a PNG");
    const int channels = everyPixelOpaque(pixels) ? 3 : 4;
    const size_t rowBytes = 1 + static_cast<size_t>(pixels.width) * channels;
    std::vector<uint8_t> rows(rowBytes * static_cast<size_t>(pixels.height));
    splitWork(pixels.height, static_cast<long>(pixels.width) * pixels.height, 1, [&](int begin, int end) {
        for (int y = begin; y < end; ++y) {
            uint8_t* out = rows.data() + rowBytes * static_cast<size_t>(y);
            out[0] = kSubFilter;
            if (channels == 3)
                filterRow<3>(pixels.row(y), pixels.width, out + 1);
            else
                filterRow<4>(pixels.row(y), pixels.width, out + 1);
        }
    });

    const std::unique_ptr<libdeflate_compressor, CompressorDeleter> compressor(
        libdeflate_alloc_compressor(kCompressionLevel));
    if (!compressor)
        throw std::runtime_error("cannot make a compressor for a PNG");
    std::vector<uint8_t> compressed(libdeflate_zlib_compress_bound(compressor.get(), rows.size()));
    const size_t size
        = libdeflate_zlib_compress(compressor.get(), rows.data(), rows.size(), compressed.data(), compressed.size());
    if (size == 0)
        throw std::runtime_error("cannot compress the rows of a PNG");

    std::string png("\x89PNG\r\n\x1a\n", 8);
    png.reserve(size + 64);
    std::string header;
    putWord(header, static_cast<uint32_t>(pixels.width));
    putWord(header, static_cast<uint32_t>(pixels.height));
    const char rest[5] = { 8, static_cast<char>(channels == 3 ? 2 : 6), 0, 0, 0 }; // depth, colour type, methods
    header.append(rest, 5);
    putChunk(png, "IHDR", header.data(), header.size());
    putChunk(png, "IDAT", compressed.data(), size);
    putChunk(png, "IEND", nullptr, 0);
    return png;
}

} // namespace sim
