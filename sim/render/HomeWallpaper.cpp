#include "sim/render/HomeWallpaper.h"

#include "sim/render/ScreenRenderer.h"
#include "sim/render/Wallpaper.h"

#include "platform/foundation/DeviceRoot.h"

#include <png.h>

#include <algorithm>
#include <mutex>
#include <optional>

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

// The file's pixels when it is a PNG of exactly width x height.
std::optional<PixelBuffer> readWallpaperFile(const std::filesystem::path& file, int width, int height)
{
    png_image image {};
    image.version = PNG_IMAGE_VERSION;
    if (!png_image_begin_read_from_file(&image, file.c_str()))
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
