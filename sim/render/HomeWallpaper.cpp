#include "sim/render/HomeWallpaper.h"

#include "sim/render/DrawingThreads.h"
#include "sim/render/ScreenRenderer.h"
#include "sim/render/Wallpaper.h"

#include "platform/foundation/DeviceRoot.h"

#include <libdeflate.h>
#include <png.h>

#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace sim {

namespace {

struct KeptWallpaper {
    std::filesystem::path root;
    int width { 0 };
    int height { 0 };
    std::shared_ptr<const PixelBuffer> pixels;
};

std::mutex& keptMutex()
{
    static std::mutex mutex;
    return mutex;
}

KeptWallpaper& kept()
{
    static KeptWallpaper wallpaper;
    return wallpaper;
}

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

// The pixels of a PNG of 8-bit RGB or RGBA rows, not interlaced, of exactly width x height:
// the kind the renderer writes, decoded with libdeflate. Nothing for any other PNG, or a
// damaged one.
std::optional<PixelBuffer> readPlainPng(std::string_view file, int width, int height)
{
    const auto* bytes = reinterpret_cast<const unsigned char*>(file.data());
    if (file.size() < 8 + 25 || std::memcmp(bytes, kPngSignature, 8) != 0 || std::memcmp(bytes + 12, "IHDR", 4) != 0)
        return std::nullopt;
    const unsigned char* header = bytes + 16;
    const uint8_t depth = header[8], colourType = header[9];
    if (wordAt(bytes + 8) != 13 || wordAt(header) != static_cast<uint32_t>(width)
        || wordAt(header + 4) != static_cast<uint32_t>(height) || depth != 8 || (colourType != 2 && colourType != 6)
        || header[10] != 0 || header[11] != 0 || header[12] != 0)
        return std::nullopt;
    // The zlib stream: the data of the one IDAT chunk where there is one, as the renderer
    // writes it, else of every IDAT chunk joined.
    std::vector<std::string_view> parts;
    bool ended = false;
    for (size_t at = 8; !ended;) {
        if (file.size() - at < 12)
            return std::nullopt;
        const size_t length = wordAt(bytes + at);
        if (length > file.size() - at - 12)
            return std::nullopt;
        const unsigned char* type = bytes + at + 4;
        if (libdeflate_crc32(0, type, length + 4) != wordAt(type + 4 + length))
            return std::nullopt;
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
        return std::nullopt;
    const libdeflate_result inflated
        = libdeflate_zlib_decompress(decompressor, stream.data(), stream.size(), rows.get(), rowsSize, nullptr);
    libdeflate_free_decompressor(decompressor);
    if (inflated != LIBDEFLATE_SUCCESS)
        return std::nullopt;

    PixelBuffer buffer(width, height);
    const PixelView pixels = buffer.view();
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
        return buffer;
    }
    const std::vector<uint8_t> none(rowBytes);
    for (int y = 0; y < height; ++y) {
        uint8_t* row = rowAt(y);
        const uint8_t* above = y > 0 ? row - rowBytes + 1 : none.data();
        if (!unfilterRow(row[0], row + 1, above, rowBytes - 1, channels))
            return std::nullopt;
        uint32_t* out = pixels.row(y);
        for (int x = 0; x < width; ++x) {
            const uint8_t* p = row + 1 + channels * static_cast<size_t>(x);
            const uint32_t alpha = channels == 4 ? p[3] : 255;
            out[x] = alpha == 255
                ? packPixel(255, p[0], p[1], p[2])
                : packPixel(alpha, premultiplied(p[0], alpha), premultiplied(p[1], alpha), premultiplied(p[2], alpha));
        }
    }
    return buffer;
}

// The pixels of any other PNG of exactly width x height, through libpng.
std::optional<PixelBuffer> readAnyPng(std::string_view file, int width, int height)
{
    png_image image {};
    image.version = PNG_IMAGE_VERSION;
    if (!png_image_begin_read_from_memory(&image, file.data(), file.size()))
        return std::nullopt;
    if (image.width != static_cast<png_uint_32>(width) || image.height != static_cast<png_uint_32>(height)) {
        png_image_free(&image);
        return std::nullopt;
    }
    // Blue, green, red, alpha in memory: the renderer's 32-bit words on a little-endian machine.
    image.format = PNG_FORMAT_BGRA;
    PixelBuffer buffer(width, height);
    PixelView view = buffer.view();
    if (!png_image_finish_read(&image, nullptr, view.pixels, width * 4, nullptr)) {
        png_image_free(&image);
        return std::nullopt;
    }
    for (int y = 0; y < height; ++y) {
        uint32_t* row = view.row(y);
        for (int x = 0; x < width; ++x) {
            const uint32_t pixel = row[x], alpha = alphaOf(pixel);
            if (alpha != 255)
                row[x] = packPixel(alpha, premultiplied(redOf(pixel), alpha), premultiplied(greenOf(pixel), alpha),
                    premultiplied(blueOf(pixel), alpha));
        }
    }
    return buffer;
}

// The wallpaper file's pixels when it is a PNG of exactly width x height (and no larger than
// such a picture's raw pixels could need).
std::optional<PixelBuffer> readWallpaperFile(const std::filesystem::path& path, int width, int height)
{
    std::error_code error;
    const auto size = std::filesystem::file_size(path, error);
    if (error || size > 64 + 2 * (1 + 4 * static_cast<uintmax_t>(width)) * static_cast<uintmax_t>(height))
        return std::nullopt;
    std::ifstream in(path, std::ios::binary);
    std::string file(static_cast<size_t>(size), '\0');
    if (!in.read(file.data(), static_cast<std::streamsize>(size)))
        return std::nullopt;
    if (auto pixels = readPlainPng(file, width, height))
        return pixels;
    return readAnyPng(file, width, height);
}

PixelBuffer drawnWallpaper(int width, int height)
{
    const CairoImage drawn = makeWallpaper(width, height);
    const PixelView from = drawn.pixels();
    PixelBuffer buffer(width, height);
    const PixelView to = buffer.view();
    for (int y = 0; y < height; ++y)
        std::copy_n(from.row(y), width, to.row(y));
    return buffer;
}

} // namespace

std::shared_ptr<const PixelBuffer> homeWallpaper(int width, int height)
{
    const std::lock_guard lock(keptMutex());
    KeptWallpaper& wallpaper = kept();
    if (wallpaper.pixels && wallpaper.root == device::root() && wallpaper.width == width && wallpaper.height == height)
        return wallpaper.pixels;
    std::optional<PixelBuffer> pixels;
    if (!device::root().empty())
        pixels = readWallpaperFile(device::resolve(kHomeWallpaperPath), width, height);
    if (!pixels)
        pixels = drawnWallpaper(width, height);
    wallpaper = { device::root(), width, height, std::make_shared<const PixelBuffer>(std::move(*pixels)) };
    return wallpaper.pixels;
}

void stageHomeWallpaper()
{
    const ScreenRenderer screen = ScreenRenderer::forMainScreen(Backdrop::Wallpaper);
    const std::filesystem::path file = device::resolve(kHomeWallpaperPath);
    std::filesystem::create_directories(file.parent_path());
    makeWallpaper(screen.pixelWidth(), screen.pixelHeight()).writePng(file);
}

void forgetHomeWallpaperForTesting()
{
    const std::lock_guard lock(keptMutex());
    kept() = {};
}

} // namespace sim
