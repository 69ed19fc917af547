/*
 * Hands out the wallpaper's pixels from a single entry kept for the process under a mutex. On a
 * miss it tries the device root's PNG, then draws the picture itself, and keeps whichever it got.
 * Staging writes the file without touching the kept entry.
 */
#include "sim/render/HomeWallpaper.h"

#include "sim/render/PngDecoder.h"
#include "sim/render/ScreenRenderer.h"
#include "sim/render/Wallpaper.h"

#include "platform/foundation/DeviceFile.h"
#include "platform/foundation/DeviceRoot.h"
#include "platform/foundation/SystemLog.h"

#include <algorithm>
#include <memory>
#include <mutex>
#include <optional>
#include <string>

namespace sim {

namespace {

// The root and size are the key, and null pixels mean nothing is kept yet. There is one entry, so
// asking for two sizes in turn redoes the work each time.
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

// Hold keptMutex for as long as the returned reference is in use.
KeptWallpaper& kept()
{
    static KeptWallpaper wallpaper;
    return wallpaper;
}

// The wallpaper file's pixels when it is a PNG of exactly width x height (and no larger than
// such a picture's raw pixels could need). The file lies in the device root, so it is read with
// the device's checks: a regular file inside the root, never a FIFO waited on or a link out.
std::optional<PixelBuffer> readWallpaperFile(const std::filesystem::path& path, int width, int height)
{
    // A raw row is one filter byte plus four bytes a pixel; the limit is twice that over all rows,
    // plus 64. For 320 x 480 it is 64 + 2 * 1281 * 480 = 1229824 bytes. The widening casts keep
    // the product out of int.
    const auto limit = 64 + 2 * (1 + 4 * static_cast<uintmax_t>(width)) * static_cast<uintmax_t>(height);
    device::DeviceFile opened = device::DeviceFile::open(path);
    // A missing file is an ordinary case and goes unlogged, unlike the refusals below.
    if (opened.isAbsent())
        return std::nullopt;
    const std::optional<std::string> file = opened.readAll(static_cast<size_t>(limit));
    // An empty string at the end means success. The checks below replace it only when the file was
    // read, so a reading failure keeps its own reason.
    std::string refusal = opened.reason();
    PixelBuffer pixels(width, height);
    if (file && pngSize(*file) != PngSize { width, height })
        refusal = "is not a PNG of " + std::to_string(width) + " x " + std::to_string(height);
    else if (file && !decodePng(*file, pixels.view()))
        refusal = "is a damaged PNG";
    if (!refusal.empty()) {
        device::systemLog(
            "Wallpaper: cannot read " + std::string(kHomeWallpaperPath) + ": " + refusal + "; it is drawn instead");
        return std::nullopt;
    }
    return pixels;
}

PixelBuffer drawnWallpaper(int width, int height)
{
    const CairoImage drawn = makeWallpaper(width, height);
    const PixelView from = drawn.pixels();
    PixelBuffer buffer(width, height);
    const PixelView to = buffer.view();
    // Copied row by row, as the two buffers need not have the same stride.
    for (int y = 0; y < height; ++y)
        std::copy_n(from.row(y), width, to.row(y));
    return buffer;
}

} // namespace

std::shared_ptr<const PixelBuffer> homeWallpaper(int width, int height)
{
    // Held through the decoding or drawing as well, so a second thread asking meanwhile waits and
    // then shares the result.
    const std::lock_guard lock(keptMutex());
    KeptWallpaper& wallpaper = kept();
    if (wallpaper.pixels && wallpaper.root == device::root() && wallpaper.width == width && wallpaper.height == height)
        return wallpaper.pixels;
    std::optional<PixelBuffer> pixels;
    if (!device::root().empty())
        pixels = readWallpaperFile(device::resolve(kHomeWallpaperPath), width, height);
    if (!pixels)
        pixels = drawnWallpaper(width, height);
    // A drawn fallback is kept like a decoded file, so an unreadable file is tried and logged
    // once, not at each frame. Callers still holding the previous pixels keep them alive through
    // their own pointers.
    wallpaper = { device::root(), width, height, std::make_shared<const PixelBuffer>(std::move(*pixels)) };
    return wallpaper.pixels;
}

// A process that already keeps a wallpaper for this root and size goes on using it after the file
// is rewritten.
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
