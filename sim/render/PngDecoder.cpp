#include "sim/render/PngDecoder.h"

#include "sim/render/DrawingThreads.h"

#include <libdeflate.h>
#include <png.h>

#include <cstdlib>
#include <cstring>
#include <memory>
#include <string>
#include <vector>

namespace sim {

namespace {

// Cairo's rounding of a straight channel to a premultiplied one.
uint32_t premultiplied(uint32_t channel, uint32_t alpha)
{
    const uint32_t product = channel * alpha + 0x80;
    return (product + (product >> 8)) >> 8;
}

// The first bytes of every PNG file.
constexpr unsigned char kPngSignature[8] = { 0x89, 'P', 'N', 'G', '\r', '\n', 0x1a, '\n' };

uint32_t wordAt(const unsigned char* bytes)
{
    return uint32_t(bytes[0]) << 24 | uint32_t(bytes[1]) << 16 | uint32_t(bytes[2]) << 8 | bytes[3];
}

uint8_t paethPredictor(int left, int above, int aboveLeft)
{
    const int estimate = left + above - aboveLeft;
    const int toLeft = std::abs(estimate - left), toAbove = std::abs(estimate - above),
              toAboveLeft = std::abs(estimate - aboveLeft);
    if (toLeft <= toAbove && toLeft <= toAboveLeft)
        return static_cast<uint8_t>(left);
    return static_cast<uint8_t>(toAbove <= toAboveLeft ? above : aboveLeft);
}

// Undoes a row's filter in place, given the row above (already undone; zeros for the first).
bool unfilterRow(uint8_t filter, uint8_t* row, const uint8_t* above, size_t size, size_t channels)
{
    switch (filter) {
    case 0: return true;
    case 1:
        for (size_t i = channels; i < size; ++i)
            row[i] = static_cast<uint8_t>(row[i] + row[i - channels]);
        return true;
    case 2:
        for (size_t i = 0; i < size; ++i)
            row[i] = static_cast<uint8_t>(row[i] + above[i]);
        return true;
    case 3:
        for (size_t i = 0; i < size; ++i)
            row[i] = static_cast<uint8_t>(row[i] + ((i >= channels ? row[i - channels] : 0) + above[i]) / 2);
        return true;
    case 4:
        for (size_t i = 0; i < size; ++i)
            row[i] = static_cast<uint8_t>(row[i]
                + paethPredictor(
                    i >= channels ? row[i - channels] : 0, above[i], i >= channels ? above[i - channels] : 0));
        return true;
    default: return false;
    }
}

// Each byte of `a` plus the same byte of `b`, modulo 256, without carrying into the next.
inline uint32_t byteSums(uint32_t a, uint32_t b)
{
    constexpr uint32_t kHigh = 0x80808080U;
    return ((a & ~kHigh) + (b & ~kHigh)) ^ ((a ^ b) & kHigh);
}

// An opaque row of red, green and blue bytes with the Sub filter (or none), as pixels: each
// pixel is the sum of the differences so far, added byte by byte. `row` has a byte to spare
// after its last pixel.
void unfilterOpaqueRow(uint8_t filter, const uint8_t* row, int width, uint32_t* out)
{
    uint32_t sum = 0;
    for (int x = 0; x < width; ++x, row += 3) {
        uint32_t bytes; // red, green, blue and the next pixel's red, on a little-endian machine
        std::memcpy(&bytes, row, 4);
        bytes &= 0xffffffU;
        sum = filter == 1 ? byteSums(sum, bytes) : bytes;
        out[x] = 0xff000000U | __builtin_bswap32(sum) >> 8;
    }
}

// Decodes a PNG of 8-bit RGB or RGBA rows, not interlaced, of the pixels' size: the kind the
// renderer writes, with libdeflate. False for any other PNG, or a damaged one.
bool readPlainPng(std::string_view file, const PixelView& pixels)
{
    const auto* bytes = reinterpret_cast<const unsigned char*>(file.data());
    const int width = pixels.width, height = pixels.height;
    if (pngSize(file) != PngSize { width, height } || wordAt(bytes + 8) != 13)
        return false;
    const unsigned char* header = bytes + 16;
    const uint8_t depth = header[8], colourType = header[9];
    if (depth != 8 || (colourType != 2 && colourType != 6) || header[10] != 0 || header[11] != 0 || header[12] != 0)
        return false;
    // The zlib stream: the data of the one IDAT chunk where there is one, as the renderer
    // writes it, else of every IDAT chunk joined.
    std::vector<std::string_view> parts;
    bool ended = false;
    for (size_t at = 8; !ended;) {
        if (file.size() - at < 12)
            return false;
        const size_t length = wordAt(bytes + at);
        if (length > file.size() - at - 12)
            return false;
        const unsigned char* type = bytes + at + 4;
        if (libdeflate_crc32(0, type, length + 4) != wordAt(type + 4 + length))
            return false;
        if (std::memcmp(type, "IDAT", 4) == 0)
            parts.push_back(file.substr(at + 8, length));
        ended = std::memcmp(type, "IEND", 4) == 0;
        at += 12 + length;
    }
    std::string joined;
    if (parts.size() != 1) {
        for (const std::string_view part : parts)
            joined += part;
    }
    const std::string_view stream = parts.size() == 1 ? parts.front() : joined;
    const size_t channels = colourType == 2 ? 3 : 4;
    const size_t rowBytes = 1 + channels * static_cast<size_t>(width);
    const size_t rowsSize = rowBytes * static_cast<size_t>(height);
    // Not cleared: the stream fills every byte, or the picture is refused. One byte to spare
    // for the last row's reading of whole words.
    const std::unique_ptr<uint8_t[]> rows(new uint8_t[rowsSize + 1]);
    rows[rowsSize] = 0;
    libdeflate_decompressor* decompressor = libdeflate_alloc_decompressor();
    if (!decompressor)
        return false;
    const libdeflate_result inflated
        = libdeflate_zlib_decompress(decompressor, stream.data(), stream.size(), rows.get(), rowsSize, nullptr);
    libdeflate_free_decompressor(decompressor);
    if (inflated != LIBDEFLATE_SUCCESS)
        return false;

    const auto rowAt = [&](int y) { return rows.get() + rowBytes * static_cast<size_t>(y); };
    // Opaque rows that depend on no row above them (none filtered Up, Average or Paeth, as the
    // renderer writes them) are undone on the drawing threads, each row on its own.
    bool standAlone = channels == 3;
    for (int y = 0; y < height && standAlone; ++y)
        standAlone = rowAt(y)[0] <= 1;
    if (standAlone) {
        splitWork(height, static_cast<long>(width) * height, 1, [&](int begin, int end) {
            for (int y = begin; y < end; ++y)
                unfilterOpaqueRow(rowAt(y)[0], rowAt(y) + 1, width, pixels.row(y));
        });
        return true;
    }
    const std::vector<uint8_t> none(rowBytes);
    for (int y = 0; y < height; ++y) {
        uint8_t* row = rowAt(y);
        const uint8_t* above = y > 0 ? row - rowBytes + 1 : none.data();
        if (!unfilterRow(row[0], row + 1, above, rowBytes - 1, channels))
            return false;
        uint32_t* out = pixels.row(y);
        for (int x = 0; x < width; ++x) {
            const uint8_t* p = row + 1 + channels * static_cast<size_t>(x);
            const uint32_t alpha = channels == 4 ? p[3] : 255;
            out[x] = alpha == 255
                ? packPixel(255, p[0], p[1], p[2])
                : packPixel(alpha, premultiplied(p[0], alpha), premultiplied(p[1], alpha), premultiplied(p[2], alpha));
        }
    }
    return true;
}

// Decodes any other PNG of the pixels' size, through libpng.
bool readAnyPng(std::string_view file, const PixelView& pixels)
{
    png_image image {};
    image.version = PNG_IMAGE_VERSION;
    if (!png_image_begin_read_from_memory(&image, file.data(), file.size()))
        return false;
    if (image.width != static_cast<png_uint_32>(pixels.width)
        || image.height != static_cast<png_uint_32>(pixels.height)) {
        png_image_free(&image);
        return false;
    }
    // Blue, green, red, alpha in memory: the renderer's 32-bit words on a little-endian machine.
    image.format = PNG_FORMAT_BGRA;
    if (!png_image_finish_read(&image, nullptr, pixels.pixels, pixels.stride * 4, nullptr)) {
        png_image_free(&image);
        return false;
    }
    for (int y = 0; y < pixels.height; ++y) {
        uint32_t* row = pixels.row(y);
        for (int x = 0; x < pixels.width; ++x) {
            const uint32_t pixel = row[x], alpha = alphaOf(pixel);
            if (alpha != 255)
                row[x] = packPixel(alpha, premultiplied(redOf(pixel), alpha), premultiplied(greenOf(pixel), alpha),
                    premultiplied(blueOf(pixel), alpha));
        }
    }
    return true;
}

} // namespace

std::optional<PngSize> pngSize(std::string_view file)
{
    const auto* bytes = reinterpret_cast<const unsigned char*>(file.data());
    if (file.size() < 8 + 25 || std::memcmp(bytes, kPngSignature, 8) != 0 || std::memcmp(bytes + 12, "IHDR", 4) != 0)
        return std::nullopt;
    const uint32_t width = wordAt(bytes + 16), height = wordAt(bytes + 20);
    // A PNG's sides are at most 2^31 - 1.
    if (width == 0 || height == 0 || width > 0x7fffffffU || height > 0x7fffffffU)
        return std::nullopt;
    return PngSize { static_cast<int>(width), static_cast<int>(height) };
}

bool decodePng(std::string_view file, const PixelView& pixels)
{
    return !pixels.empty() && (readPlainPng(file, pixels) || readAnyPng(file, pixels));
}

} // namespace sim
