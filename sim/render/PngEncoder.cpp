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
// On a screen's rows libdeflate's fastest level runs about twice as fast as zlib's, so the band
// it compresses (the last) is twice as tall as each of zlib's.
constexpr int kLibdeflateSpeedup = 2;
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
size_t sealChunk(uint8_t* png, size_t at, const char (&type)[5], size_t dataSize)
{
    putWord(png + at, static_cast<uint32_t>(dataSize));
    std::memcpy(png + at + 4, type, 4);
    const size_t end = at + 8 + dataSize;
    putWord(png + end, libdeflate_crc32(0, png + at + 4, dataSize + 4));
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

// Each byte of `a` less the same byte of `b`, modulo 256, without borrowing from the next.
inline uint32_t byteDifferences(uint32_t a, uint32_t b)
{
    constexpr uint32_t kHigh = 0x80808080U;
    return ((a | kHigh) - (b & ~kHigh)) ^ ((a ^ ~b) & kHigh);
}

// An opaque row as PNG bytes, red, green and blue, each less the byte a pixel to its left (the
// Sub filter): the difference of whole pixels, byte by byte, of which three bytes are kept.
void filterOpaqueRow(const uint32_t* row, int width, uint8_t* out)
{
    uint32_t previous = 0;
    for (int x = 0; x < width; ++x, out += 3) {
        const uint32_t difference = byteDifferences(row[x], previous);
        previous = row[x];
        // Red, green and blue in the order they are written, on a little-endian machine.
        const uint32_t bytes = __builtin_bswap32(difference) >> 8;
        if (x + 1 < width) {
            std::memcpy(out, &bytes, 4); // the fourth byte is the next pixel's, written next
        } else {
            out[0] = static_cast<uint8_t>(bytes);
            out[1] = static_cast<uint8_t>(bytes >> 8);
            out[2] = static_cast<uint8_t>(bytes >> 16);
        }
    }
}

// A row with alpha as PNG bytes, straight red, green, blue and alpha, with the Sub filter.
void filterTranslucentRow(const uint32_t* row, int width, uint8_t* out)
{
    uint8_t previous[4] = {};
    for (int x = 0; x < width; ++x, out += 4) {
        const uint32_t pixel = row[x];
        const uint32_t alpha = alphaOf(pixel);
        uint8_t bytes[4];
        if (alpha == 255) {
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
        for (int c = 0; c < 4; ++c) {
            out[c] = static_cast<uint8_t>(bytes[c] - previous[c]);
            previous[c] = bytes[c];
        }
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
    const bool sameLayout = pixels.width == m_width && pixels.height == m_height && channels == m_channels
        && static_cast<int>(m_bands.size()) == sharingThreads();
    if (!sameLayout)
        layOutBands(pixels.width, pixels.height, channels);
    // Until every band is whole again, no band is taken for the last picture's.
    m_width = 0;

    std::atomic<bool> failed { false };
    std::atomic<int> compressed { 0 };
    const int units = static_cast<int>(m_bands.size());
    splitWork(units, static_cast<long>(pixels.width) * pixels.height, 1, [&](int begin, int end) {
        for (int unit = begin; unit < end; ++unit) {
            Band& band = m_bands[static_cast<size_t>(unit)];
            if (band.firstRow == band.endRow || (!filterBand(pixels, band, sameLayout) && band.size > 0))
                continue;
            ++compressed;
            try {
                compressBand(band, unit + 1 == units);
            } catch (const std::runtime_error&) {
                failed = true;
            }
        }
    });
    m_bandsCompressed = compressed;
    if (failed)
        throw std::runtime_error("cannot compress the rows of a PNG");
    m_width = pixels.width;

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
    sealChunk(m_png.data(), kSignature, "IHDR", kHeader);
    uint8_t* stream = m_png.data() + kData + 8;
    std::memcpy(stream, kZlibHeader, sizeof kZlibHeader);
    stream += sizeof kZlibHeader;
    uLong check = adler32(0, nullptr, 0);
    for (const Band& band : m_bands) {
        if (band.size == 0)
            continue; // a band of no rows: an image shorter than the threads are many
        std::memcpy(stream, band.bytes.data(), band.size);
        stream += band.size;
        check = adler32_combine(
            check, band.check, static_cast<z_off_t>(static_cast<size_t>(band.endRow - band.firstRow) * m_rowBytes));
    }
    putWord(stream, static_cast<uint32_t>(check));
    const size_t end = sealChunk(m_png.data(), sealChunk(m_png.data(), kData, "IDAT", streamSize), "IEND", 0);
    return { reinterpret_cast<const char*>(m_png.data()), end };
}

void PngEncoder::layOutBands(int width, int height, int channels)
{
    // One band to each drawing thread, sized so that all take about as long: every band but the
    // last is compressed by zlib, the last by libdeflate.
    m_height = height;
    m_channels = channels;
    m_rowBytes = 1 + static_cast<size_t>(width) * static_cast<size_t>(channels);
    m_rows.resize(m_rowBytes * static_cast<size_t>(height));
    const int units = sharingThreads();
    const long shares = units - 1 + kLibdeflateSpeedup;
    m_bands.resize(static_cast<size_t>(units));
    for (int unit = 0; unit < units; ++unit) {
        Band& band = m_bands[static_cast<size_t>(unit)];
        band.firstRow = static_cast<int>(height * static_cast<long>(unit) / shares);
        band.endRow = unit + 1 == units ? height : static_cast<int>(height * static_cast<long>(unit + 1) / shares);
        band.size = 0;
        band.check = 1;
    }
}

bool PngEncoder::filterBand(const PixelView& pixels, const Band& band, bool compare)
{
    // Each row is filtered beside the one kept and compared with it, until one differs; the
    // rows after that are filtered in place.
    std::vector<uint8_t> fresh(compare ? m_rowBytes : 0);
    bool changed = !compare;
    for (int y = band.firstRow; y < band.endRow; ++y) {
        uint8_t* kept = m_rows.data() + m_rowBytes * static_cast<size_t>(y);
        uint8_t* out = changed ? kept : fresh.data();
        out[0] = kSubFilter;
        if (m_channels == 3)
            filterOpaqueRow(pixels.row(y), pixels.width, out + 1);
        else
            filterTranslucentRow(pixels.row(y), pixels.width, out + 1);
        if (!changed && std::memcmp(out, kept, m_rowBytes) != 0) {
            std::memcpy(kept, out, m_rowBytes);
            changed = true;
        }
    }
    return changed;
}

void PngEncoder::compressBand(Band& band, bool last)
{
    // A band's deflate blocks refer to nothing before it, so the bands' blocks join into one
    // stream: every band but the last is deflated by zlib up to a sync flush (its blocks left
    // open, ending on a whole byte), the last by libdeflate, which can only end a stream.
    const uint8_t* rows = m_rows.data() + m_rowBytes * static_cast<size_t>(band.firstRow);
    const size_t size = m_rowBytes * static_cast<size_t>(band.endRow - band.firstRow);
    band.size = 0;
    band.check = libdeflate_adler32(1, rows, size);
    if (last) {
        const size_t bound = libdeflate_deflate_compress_bound(m_compressor.get(), size);
        band.bytes.resize(bound);
        band.size = libdeflate_deflate_compress(m_compressor.get(), rows, size, band.bytes.data(), bound);
        if (band.size == 0)
            throw std::runtime_error("libdeflate could not compress a band");
        return;
    }
    z_stream stream {};
    if (deflateInit2(&stream, kCompressionLevel, Z_DEFLATED, -MAX_WBITS, 8, Z_DEFAULT_STRATEGY) != Z_OK)
        throw std::runtime_error("zlib could not start a band");
    band.bytes.resize(deflateBound(&stream, size) + 16); // room for the flush's empty block
    stream.next_in = const_cast<Bytef*>(rows);
    stream.avail_in = static_cast<uInt>(size);
    stream.next_out = band.bytes.data();
    stream.avail_out = static_cast<uInt>(band.bytes.size());
    const int status = deflate(&stream, Z_SYNC_FLUSH);
    const bool whole = status == Z_OK && stream.avail_in == 0 && stream.avail_out != 0;
    const size_t written = stream.total_out;
    deflateEnd(&stream);
    if (!whole)
        throw std::runtime_error("zlib could not compress a band");
    band.size = written;
}

} // namespace sim
