#include "sim/render/HomeWallpaper.h"

#include "sim/render/PngDecoder.h"
#include "sim/render/ScreenRenderer.h"
#include "sim/render/Wallpaper.h"

#include "platform/foundation/DeviceRoot.h"

#include <algorithm>
#include <fstream>
#include <memory>
#include <mutex>
#include <optional>
#include <string>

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
    if (pngSize(file) != PngSize { width, height })
        return std::nullopt;
    PixelBuffer pixels(width, height);
    if (!decodePng(file, pixels.view()))
        return std::nullopt;
    return pixels;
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
