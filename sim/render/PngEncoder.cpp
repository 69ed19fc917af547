#include "sim/render/PngEncoder.h"

#include "sim/render/DrawingThreads.h"

#include <libdeflate.h>
#include <zlib.h>

#include <atomic>
#include <cstring>
#include <stdexcept>

namespace sim {

namespace {

// The fastest levels: a screen compresses to about the size zlib's default level gives the same
// rows, in a tenth of the time.
constexpr int kCompressionLevel = 1;
// zlib's stream header for a 32K window and the fastest level: (0x78 * 256 + 0x01) % 31 == 0.
constexpr uint8_t kZlibHeader[2] = { 0x78, 0x01 };
constexpr uint8_t kSubFilter = 1;

void putWord(uint8_t* out, uint32_t value)
{
    out[0] = static_cast<uint8_t>(value >> 24);
    out[1] = static_cast<uint8_t>(value >> 16);
    out[2] = static_cast<uint8_t>(value >> 8);
    out[3] = static_cast<uint8_t>(value);
}

// A chunk's length, type, data (already in place) and check, from `at`; answers its end.
size_t sealChunk(std::vector<uint8_t>& png, size_t at, const char (&type)[5], size_t dataSize)
{
    putWord(png.data() + at, static_cast<uint32_t>(dataSize));
    std::memcpy(png.data() + at + 4, type, 4);
    const size_t end = at + 8 + dataSize;
    putWord(png.data() + end, libdeflate_crc32(0, png.data() + at + 4, dataSize + 4));
    return end + 4;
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

void PngEncoder::CompressorDeleter::operator()(libdeflate_compressor* compressor) const
{
    libdeflate_free_compressor(compressor);
}

PngEncoder::PngEncoder()
    : m_compressor(libdeflate_alloc_compressor(kCompressionLevel))
{
    if (!m_compressor)
        throw std::runtime_error("cannot make a compressor for PNGs: out of memory");
}

PngEncoder::~PngEncoder() = default;

std::string_view PngEncoder::encode(const PixelView& pixels)
{
    if (pixels.empty())
        throw std::runtime_error("cannot encode an empty image as a PNG");
    const int channels = everyPixelOpaque(pixels) ? 3 : 4;
    const size_t rowBytes = 1 + static_cast<size_t>(pixels.width) * channels;
    m_rows.resize(rowBytes * static_cast<size_t>(pixels.height));
    splitWork(pixels.height, static_cast<long>(pixels.width) * pixels.height, 1, [&](int begin, int end) {
        for (int y = begin; y < end; ++y) {
            uint8_t* out = m_rows.data() + rowBytes * static_cast<size_t>(y);
            out[0] = kSubFilter;
            if (channels == 3)
                filterRow<3>(pixels.row(y), pixels.width, out + 1);
            else
                filterRow<4>(pixels.row(y), pixels.width, out + 1);
        }
    });

    compressRows(pixels.height, rowBytes);

    // Signature, header chunk, the data chunk of the zlib stream, the end chunk.
    constexpr size_t kSignature = 8, kHeader = 13, kChunkFrame = 12;
    constexpr size_t kData = kSignature + kChunkFrame + kHeader;
    size_t streamSize = sizeof kZlibHeader + 4;
    for (const Band& band : m_bands)
        streamSize += band.size;
    m_png.resize(kData + kChunkFrame + streamSize + kChunkFrame);
    std::memcpy(m_png.data(), "\x89PNG\r\n\x1a\n", kSignature);
    uint8_t* header = m_png.data() + kSignature + 8;
    putWord(header, static_cast<uint32_t>(pixels.width));
    putWord(header + 4, static_cast<uint32_t>(pixels.height));
    const uint8_t rest[5] = { 8, static_cast<uint8_t>(channels == 3 ? 2 : 6), 0, 0, 0 }; // depth, colour type, methods
    std::memcpy(header + 8, rest, sizeof rest);
    sealChunk(m_png, kSignature, "IHDR", kHeader);
    uint8_t* stream = m_png.data() + kData + 8;
    std::memcpy(stream, kZlibHeader, sizeof kZlibHeader);
    stream += sizeof kZlibHeader;
    uLong check = adler32(0, nullptr, 0);
    for (const Band& band : m_bands) {
        if (band.size == 0)
            continue; // a band no thread took: one thread draws alone
        std::memcpy(stream, band.bytes.data(), band.size);
        stream += band.size;
        check = adler32_combine(check, band.check, static_cast<z_off_t>(band.rowsSize));
    }
    putWord(stream, static_cast<uint32_t>(check));
    const size_t end = sealChunk(m_png, sealChunk(m_png, kData, "IDAT", streamSize), "IEND", 0);
    return { reinterpret_cast<const char*>(m_png.data()), end };
}

void PngEncoder::compressRows(int height, size_t rowBytes)
{
    // One band of rows to each drawing thread. A band's deflate blocks refer to nothing before
    // it, so the bands' blocks join into one stream: every band but the last is deflated by
    // zlib up to a sync flush (its blocks left open, ending on a whole byte), the last by
    // libdeflate, which can only end a stream. On a screen's rows the two take about as long.
    const int units = sharingThreads();
    m_bands.resize(static_cast<size_t>(units));
    for (Band& band : m_bands)
        band.size = band.rowsSize = 0;
    std::atomic<bool> failed { false };
    const auto rowAt = [&](int unit) { return static_cast<size_t>(static_cast<long>(height) * unit / units); };
    splitWork(units, static_cast<long>(rowBytes / 3) * height, 1, [&](int begin, int end) {
        Band& band = m_bands[static_cast<size_t>(begin)];
        const uint8_t* rows = m_rows.data() + rowAt(begin) * rowBytes;
        band.rowsSize = (rowAt(end) - rowAt(begin)) * rowBytes;
        band.check = libdeflate_adler32(1, rows, band.rowsSize);
        if (end == units) {
            const size_t bound = libdeflate_deflate_compress_bound(m_compressor.get(), band.rowsSize);
            band.bytes.resize(bound);
            band.size = libdeflate_deflate_compress(m_compressor.get(), rows, band.rowsSize, band.bytes.data(), bound);
            failed = failed || band.size == 0;
            return;
        }
        z_stream stream {};
        if (deflateInit2(&stream, kCompressionLevel, Z_DEFLATED, -MAX_WBITS, 8, Z_DEFAULT_STRATEGY) != Z_OK) {
            failed = true;
            return;
        }
        band.bytes.resize(deflateBound(&stream, band.rowsSize) + 16); // room for the flush's empty block
        stream.next_in = const_cast<Bytef*>(rows);
        stream.avail_in = static_cast<uInt>(band.rowsSize);
        stream.next_out = band.bytes.data();
        stream.avail_out = static_cast<uInt>(band.bytes.size());
        const int status = deflate(&stream, Z_SYNC_FLUSH);
        failed = failed || status != Z_OK || stream.avail_in != 0 || stream.avail_out == 0;
        band.size = stream.total_out;
        deflateEnd(&stream);
    });
    if (failed)
        throw std::runtime_error("cannot compress the rows of a PNG");
}

} // namespace sim
