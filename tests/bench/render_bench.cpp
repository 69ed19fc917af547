// The renderer's hot path against the cost of touching the same memory once. blur_vs_memcpy:
// the Gaussian blur of one full 1170 x 2532 screen image with a sigma of 20 points at scale 3,
// on one thread, against a memcpy of that image (target: at most 8). frame_vs_memcpy: one
// whole home-screen frame, drawn over the wallpaper with the tweak loaded and every surface
// switch on, against the same memcpy (target: at most 20); frame_mt_vs_memcpy: the same frame
// drawn with two threads, in wall time (target: at most 12).
//
// png_vs_frame: the home screen written as a PNG file by its running process (render, encode,
// write; the wallpaper already read), in wall time, against the one-thread frame (target: at
// most 4); first_png_vs_frame: the same in a process that has drawn nothing yet, so the
// wallpaper is read from the device root and the renderer and its threads are made (target: at
// most 12). png_bytes_vs_today: that file's size against what Cairo's PNG writer makes of the
// same picture (target: at most 1.5).
#include "sim/process/HostProcess.h"
#include "sim/render/DrawingThreads.h"
#include "sim/render/GaussianBlur.h"
#include "sim/render/HomeWallpaper.h"
#include "sim/render/PixelBuffer.h"
#include "sim/render/ScreenRenderer.h"
#include "sim/root/DeviceRootStaging.h"
#include "tests/bench/RatioReporter.h"
#include "tests/support/ScratchFolder.h"

#include "platform/foundation/DefaultsMessages.h"
#include "platform/foundation/DeviceRoot.h"
#include "platform/foundation/NSNumber.h"
#include "platform/foundation/NSString.h"
#include "platform/foundation/NSUserDefaults.h"
#include "platform/runtime/Object.h"
#include "platform/toolkit/LayoutPass.h"
#include "platform/toolkit/ViewMessages.h"

#include <cairo.h>

#include <cstring>
#include <filesystem>
#include <map>
#include <memory>
#include <vector>

namespace {

constexpr int kScreenWidth = 1170;
constexpr int kScreenHeight = 2532;
constexpr double kSigmaPixels = 20 * 3;

// A busy picture, so no part of the blur sees flat input.
sim::PixelBuffer screenImage()
{
    sim::PixelBuffer buffer(kScreenWidth, kScreenHeight);
    sim::PixelView view = buffer.view();
    for (int y = 0; y < kScreenHeight; ++y)
        for (int x = 0; x < kScreenWidth; ++x)
            view.at(x, y) = sim::packPixel(255, (x * 7 + y) & 255, (x ^ y) & 255, (y * 3) & 255);
    return buffer;
}

void BM_BlurScreen(benchmark::State& state)
{
    sim::PixelBuffer image = screenImage();
    for (auto _ : state) {
        sim::gaussianBlur(image.view(), kSigmaPixels);
        benchmark::DoNotOptimize(image.view().pixels);
        benchmark::ClobberMemory();
    }
}
BENCHMARK(BM_BlurScreen)->Unit(benchmark::kMillisecond);

void BM_MemcpyScreen(benchmark::State& state)
{
    sim::PixelBuffer from = screenImage();
    sim::PixelBuffer to(kScreenWidth, kScreenHeight);
    const size_t bytes = static_cast<size_t>(kScreenWidth) * kScreenHeight * sizeof(uint32_t);
    for (auto _ : state) {
        std::memcpy(to.view().pixels, from.view().pixels, bytes);
        benchmark::DoNotOptimize(to.view().pixels);
        benchmark::ClobberMemory();
    }
}
BENCHMARK(BM_MemcpyScreen)->Unit(benchmark::kMillisecond);

// The home-screen process of this benchmark, booted once on a root of its own with the tweak's
// master switch and every surface switch on, its home screen shown and laid out.
struct HomeScreen {
    std::filesystem::path root;
    std::unique_ptr<sim::HostProcess> process;
    id window { nullptr };
};

HomeScreen& homeScreen()
{
    static const ScratchFolder root("lumiqa-render-bench"); // removed with the static objects at exit
    static HomeScreen* made = [] {
        auto* home = new HomeScreen;
        home->root = root.path();
        sim::stageDeviceRoot(home->root);
        device::setRoot(home->root);
        {
            AutoreleasePool pool;
            id defaults = standardUserDefaults();
            for (const char* key : { "enabled", "iconEffects", "widgetEffects", "dockEffects", "notificationEffects",
                     "quickActionEffects", "libraryEffects", "folderEffects", "spotlightEffects", "menuEffects" })
                setObjectForKeyInDomain(defaults, NSNumberWithBool(true), NSStr(key), NSStr("com.dravik.lumiqa"));
            synchronize(defaults);
        }
        home->process = std::make_unique<sim::HostProcess>(home->root, "com.apple.springboard");
        home->process->boot();
        home->process->showScene("homeScreen");
        home->process->runLayoutPasses(2);
        for (id window : device::allWindows()) {
            if (NSStringView(send<id()>(layerOf(window), SEL_("name"))) == "homeScreen")
                home->window = window;
        }
        return home;
    }();
    return *made;
}

// A renderer drawing with `threads` threads, made once for the whole run as a process keeps
// its own, and its first frame drawn (which reads the wallpaper).
sim::ScreenRenderer& rendererWith(int threads)
{
    static std::map<int, std::unique_ptr<sim::ScreenRenderer>> renderers;
    std::unique_ptr<sim::ScreenRenderer>& renderer = renderers[threads];
    if (!renderer) {
        renderer = std::make_unique<sim::ScreenRenderer>(sim::ScreenRenderer::forMainScreen(sim::Backdrop::Wallpaper));
        renderer->setDrawingThreads(threads);
        benchmark::DoNotOptimize(renderer->render(homeScreen().window));
    }
    return *renderer;
}

// A frame of the home screen drawn with `threads` drawing threads.
void drawHomeScreenFrames(benchmark::State& state, int threads)
{
    HomeScreen& home = homeScreen();
    if (!home.window) {
        state.SkipWithError("the home-screen scene showed no window");
        return;
    }
    sim::ScreenRenderer& renderer = rendererWith(threads);
    for (auto _ : state) {
        sim::CairoImage frame = renderer.render(home.window);
        benchmark::DoNotOptimize(frame.surface());
    }
}

void BM_HomeScreenFrame(benchmark::State& state) { drawHomeScreenFrames(state, 1); }
BENCHMARK(BM_HomeScreenFrame)->Unit(benchmark::kMillisecond);

// Two threads, the fewest the machines this runs on have; wall time, as a frame is waited for.
void BM_HomeScreenFrameTwoThreads(benchmark::State& state) { drawHomeScreenFrames(state, 2); }
BENCHMARK(BM_HomeScreenFrameTwoThreads)->Unit(benchmark::kMillisecond)->UseRealTime();

// The size of the PNG Cairo's own writer makes of a picture.
double cairoPngBytes(const sim::CairoImage& image)
{
    double bytes = 0;
    cairo_surface_write_to_png_stream(
        image.surface(),
        [](void* total, const unsigned char*, unsigned int length) {
            *static_cast<double*>(total) += length;
            return CAIRO_STATUS_SUCCESS;
        },
        &bytes);
    return bytes;
}

// The home screen written as a PNG by its process, as a session's png command writes it; the
// file's size and Cairo's for the same picture go beside the time.
void BM_HomeScreenPng(benchmark::State& state)
{
    HomeScreen& home = homeScreen();
    if (!home.window) {
        state.SkipWithError("the home-screen scene showed no window");
        return;
    }
    static const ScratchFolder folder("lumiqa-png-bench");
    const std::filesystem::path file = folder / "homeScreen.png";
    home.process->writeScreenPng(file); // the process's renderer reads the wallpaper
    for (auto _ : state)
        home.process->writeScreenPng(file);
    state.counters["bytes"] = static_cast<double>(std::filesystem::file_size(file));
    state.counters["cairo_bytes"] = cairoPngBytes(rendererWith(1).render(home.window));
}
BENCHMARK(BM_HomeScreenPng)->Unit(benchmark::kMillisecond)->UseRealTime();

// The same in a process that has drawn nothing yet: its renderer and drawing threads made, the
// wallpaper read from the device root.
void BM_FirstHomeScreenPng(benchmark::State& state)
{
    HomeScreen& home = homeScreen();
    if (!home.window) {
        state.SkipWithError("the home-screen scene showed no window");
        return;
    }
    static const ScratchFolder folder("lumiqa-first-png-bench");
    const std::filesystem::path file = folder / "homeScreen.png";
    for (auto _ : state) {
        sim::forgetHomeWallpaperForTesting();
        sim::ScreenRenderer renderer = sim::ScreenRenderer::forMainScreen(sim::Backdrop::Wallpaper);
        renderer.setDrawingThreads(sim::drawingThreadsToUse());
        renderer.renderPng({ home.window }, file);
    }
}
BENCHMARK(BM_FirstHomeScreenPng)->Unit(benchmark::kMillisecond)->UseRealTime();

} // namespace

LUMIQA_RATIO(blur_vs_memcpy, "BM_BlurScreen", "BM_MemcpyScreen");
LUMIQA_RATIO(frame_vs_memcpy, "BM_HomeScreenFrame", "BM_MemcpyScreen");
LUMIQA_RATIO(frame_mt_vs_memcpy, "BM_HomeScreenFrameTwoThreads", "BM_MemcpyScreen");
LUMIQA_RATIO(png_vs_frame, "BM_HomeScreenPng", "BM_HomeScreenFrame");
LUMIQA_RATIO(first_png_vs_frame, "BM_FirstHomeScreenPng", "BM_HomeScreenFrame");
LUMIQA_RATIO(png_bytes_vs_today, "BM_HomeScreenPng#bytes", "BM_HomeScreenPng#cairo_bytes");
