#pragma once
// ScreenRenderer turns windows into screen images: the screen's size in points times its scale
// in pixels, sRGB, with the window's layer tree drawn at the window's frame over black or, for
// the home screen, over the wallpaper, as the device shows them. Under a sheet's window the
// windows it is presented over are pushed back: shrunk below the status bar, corners rounded.
//
// A renderer shares the process's wallpaper (HomeWallpaper.h, read at its first frame) and owns
// the threads it draws with, made once for its life, and the masks its frames have made
// (RenderCaches.h); windows are read with messages at each render. With more than one drawing
// thread the pixel work of a frame is shared out (see DrawingThreads.h): the picture is the
// same, byte for byte.
#include "sim/render/CairoImage.h"
#include "sim/render/DrawingThreads.h"
#include "sim/render/PixelBuffer.h"
#include "sim/render/PngEncoder.h"
#include "sim/render/RenderCaches.h"

#include "platform/foundation/Geometry.h"
#include "platform/runtime/Send.h"

#include <filesystem>
#include <memory>
#include <vector>

namespace sim {

enum class Backdrop {
    Black,
    Wallpaper,
};

class ScreenRenderer {
public:
    // A screen of `size` points at `scale` pixels per point (a scale that is not a positive
    // number counts as 1).
    ScreenRenderer(CGSize size, double scale, Backdrop backdrop);
    // The main screen's size and scale, read from UIScreen.
    static ScreenRenderer forMainScreen(Backdrop backdrop);

    CairoImage render(id window);
    // The windows one over another, the first lowest, as the screen shows them together.
    CairoImage render(const std::vector<id>& windows);
    // Renders the windows and writes the picture as a PNG at `file`; throws std::runtime_error
    // naming the file when it cannot be written.
    void renderPng(const std::vector<id>& windows, const std::filesystem::path& file);

    // Draws the frames that follow with `count` threads (1, the default, draws on the caller's
    // thread alone).
    void setDrawingThreads(int count);

    // Draws the device's status bar over the frames that follow where a window covers the whole
    // screen (for a host that shows one; off by default).
    void setStatusBar(bool shown) { m_statusBar = shown; }

    int pixelWidth() const { return m_pixelWidth; }
    int pixelHeight() const { return m_pixelHeight; }
    double scale() const { return m_scale; }

private:
    CairoImage renderWindows(const std::vector<id>& windows);
    void layPushedBack(cairo_t* cr, CairoImage& screen) const;
    bool coversScreen(id window) const;
    static double statusBarHeight();

    double m_scale { 1 };
    int m_pixelWidth { 1 };
    int m_pixelHeight { 1 };
    Backdrop m_backdrop { Backdrop::Black };
    bool m_statusBar { false };
    std::shared_ptr<const PixelBuffer> m_wallpaper;
    std::unique_ptr<DrawingThreads> m_threads;
    RenderCaches m_caches;                 // the masks of the last frame, for the next
    std::unique_ptr<PngEncoder> m_encoder; // made at the first PNG
};

} // namespace sim
