/*
 * Draws a stack of windows into one canvas of the screen's pixel size, and on request hands the
 * picture to a PNG encoder. A frame goes through render, which shares out the threads, has
 * renderWindows lay the backdrop and draw the layer trees, then trims the mask caches and puts the
 * status bar on top. When a sheet lies over other windows, renderWindows calls itself for those
 * below and lays their picture, shrunk, beneath the rest. Wallpaper, caches, threads and encoder
 * stay with the renderer between frames.
 */
#include "sim/render/ScreenRenderer.h"

#include "sim/render/HomeWallpaper.h"
#include "sim/render/LayerRenderer.h"
#include "sim/render/StatusBarPainter.h"

#include "platform/runtime/Object.h"
#include "platform/runtime/Runtime.h"
#include "platform/toolkit/UIViewControllerPresentation.h"
#include "platform/toolkit/ViewMessages.h"

#include <algorithm>
#include <cmath>
#include <optional>

namespace sim {

namespace {

// A screen image is at most this many pixels a side, whatever size and scale it is given.
constexpr double kLargestSide = 16384;

// 375 points at scale 3 make 1125 pixels; a size of zero or less still gives 1, so a canvas has at
// least one pixel each way.
int pixelsFor(double points, double scale)
{
    return static_cast<int>(std::clamp(std::lround(points * scale), 1L, static_cast<long>(kLargestSide)));
}

} // namespace

// m_scale is declared before the pixel sizes, so it is already corrected when they are worked out
// from it. A side that is not finite counts as one point, which is 3 pixels at scale 3.
ScreenRenderer::ScreenRenderer(CGSize size, double scale, Backdrop backdrop)
    : m_scale(std::isfinite(scale) && scale > 0 ? scale : 1)
    , m_pixelWidth(pixelsFor(std::isfinite(size.width) ? size.width : 1, m_scale))
    , m_pixelHeight(pixelsFor(std::isfinite(size.height) ? size.height : 1, m_scale))
    , m_backdrop(backdrop)
{
}

ScreenRenderer ScreenRenderer::forMainScreen(Backdrop backdrop)
{
    AutoreleasePool pool;
    id screen = mainScreen();
    return ScreenRenderer(boundsOf(screen).size, scaleOf(screen), backdrop);
}

CairoImage ScreenRenderer::render(id window) { return render(std::vector<id> { window }); }

void ScreenRenderer::setDrawingThreads(int count)
{
    m_threads = count > 1 ? std::make_unique<DrawingThreads>(count) : nullptr;
}

CairoImage ScreenRenderer::render(const std::vector<id>& windows)
{
    std::optional<DrawingThreads::Scope> sharing;
    if (m_threads)
        sharing.emplace(*m_threads);
    CairoImage canvas = renderWindows(windows);
    // Done once a frame here and not in renderWindows, which calls itself: ending the frame after
    // the pushed-back windows would let go masks that the windows above them have yet to ask for.
    m_caches.finishFrame();
    if (m_statusBar && std::any_of(windows.begin(), windows.end(), [&](id window) { return coversScreen(window); })) {
        CairoContext cr = makeContext(canvas.surface());
        cairo_scale(cr.get(), m_scale, m_scale);
        const bool overSheet = std::any_of(windows.begin(), windows.end(),
            [](id window) { return device::presentsAsSheet(rootViewControllerOf(window)); });
        paintStatusBar(cr.get(), m_pixelWidth / m_scale, statusBarHeight(),
            overSheet ? StatusBarContent::Light : StatusBarContent::Dark);
        canvas.markDirty();
    }
    return canvas;
}

// Compares in points, so the pixel size is divided by the scale: 1125 pixels at scale 3 need a
// window reaching x = 375. A window larger than the screen counts too, a hidden one does not.
bool ScreenRenderer::coversScreen(id window) const
{
    const CGRect frame = frameOf(window);
    return !isHidden(window) && frame.origin.x <= 0 && frame.origin.y <= 0
        && frame.origin.x + frame.size.width >= m_pixelWidth / m_scale
        && frame.origin.y + frame.size.height >= m_pixelHeight / m_scale;
}

double ScreenRenderer::statusBarHeight()
{
    id screen = mainScreen();
    return safeAreaInsetsOf(screen).top;
}

CairoImage ScreenRenderer::renderWindows(const std::vector<id>& windows)
{
    // A sheet pushes what it is presented over back: those windows are drawn on a screen of their
    // own, which is laid shrunk onto the black screen, below the status bar, its corners rounded.
    const auto sheet = std::find_if(windows.rbegin(), windows.rend(),
        [](id window) { return device::presentsAsSheet(rootViewControllerOf(window)); });
    std::optional<CairoImage> pushedBack;
    // sheet.base() - 1 is the topmost sheet itself. Of windows A, S, B with S a sheet, A is
    // rendered apart and S and B are drawn here. A sheet among the lower windows pushes back its
    // own in turn; each call gets fewer windows, so this ends. A sheet with nothing below it
    // pushes nothing back.
    if (sheet != windows.rend() && sheet + 1 != windows.rend())
        pushedBack = renderWindows(std::vector<id>(windows.begin(), sheet.base() - 1));
    const std::vector<id> drawn = pushedBack ? std::vector<id>(sheet.base() - 1, windows.end()) : windows;

    // The backdrop is copied over the whole canvas, so the canvas is not cleared first.
    CairoImage canvas = CairoImage::uncleared(m_pixelWidth, m_pixelHeight);
    // With windows pushed back the wallpaper belongs to their picture, painted by the inner call,
    // and this canvas starts black.
    if (m_backdrop == Backdrop::Wallpaper && !pushedBack) {
        if (!m_wallpaper)
            m_wallpaper = homeWallpaper(m_pixelWidth, m_pixelHeight);
        const BasicPixelView<const uint32_t> from = m_wallpaper->view();
        const PixelView to = canvas.pixels();
        splitWork(to.height, static_cast<long>(to.width) * to.height, 1, [&](int begin, int end) {
            for (int y = begin; y < end; ++y)
                std::copy_n(from.row(y), to.width, to.row(y));
        });
        // The rows were written straight into the pixels, so Cairo has to be told before it draws
        // on the surface again.
        canvas.markDirty();
    } else {
        CairoContext cr = makeContext(canvas.surface());
        cairo_set_operator(cr.get(), CAIRO_OPERATOR_SOURCE);
        cairo_set_source_rgb(cr.get(), 0, 0, 0);
        cairo_paint(cr.get());
        if (pushedBack)
            layPushedBack(cr.get(), *pushedBack);
        canvas.markDirty();
    }
    AutoreleasePool pool;
    LayerRenderer renderer(canvas, m_scale, &m_caches);
    for (id window : drawn)
        renderer.draw(layerOf(window));
    return canvas;
}

void ScreenRenderer::layPushedBack(cairo_t* cr, CairoImage& screen) const
{
    constexpr double kShrink = 0.92;
    constexpr double kCornerRadius = 10;
    const double width = m_pixelWidth, height = m_pixelHeight;
    const double top = statusBarHeight() * m_scale;
    cairo_save(cr);
    // The caller left the operator at SOURCE for its black; the restore at the end puts that back.
    cairo_set_operator(cr, CAIRO_OPERATOR_OVER);
    cairo_translate(cr, width * (1 - kShrink) / 2, top);
    cairo_scale(cr, kShrink, kShrink);
    // The path is drawn in the shrunk space, so the radius is divided by the shrink to come out at
    // 10 points: at scale 3, 30 / 0.92 is about 32.6, which shrinks to 30 pixels.
    const double r = kCornerRadius * m_scale / kShrink;
    cairo_new_sub_path(cr);
    cairo_arc(cr, width - r, r, r, -M_PI / 2, 0);
    cairo_arc(cr, width - r, height - r, r, 0, M_PI / 2);
    cairo_arc(cr, r, height - r, r, M_PI / 2, M_PI);
    cairo_arc(cr, r, r, r, M_PI, 3 * M_PI / 2);
    cairo_close_path(cr);
    cairo_clip(cr);
    cairo_set_source_surface(cr, screen.surface(), 0, 0);
    cairo_pattern_set_filter(cairo_get_source(cr), CAIRO_FILTER_GOOD);
    cairo_paint(cr);
    cairo_restore(cr);
}

void ScreenRenderer::renderPng(const std::vector<id>& windows, const std::filesystem::path& file)
{
    // The encoder's rows are shared out to the same threads as the frame's.
    std::optional<DrawingThreads::Scope> sharing;
    // render opens a scope of its own that ends when it returns; this one lasts on through the
    // encoding.
    if (m_threads)
        sharing.emplace(*m_threads);
    if (!m_encoder)
        m_encoder = std::make_unique<PngEncoder>();
    render(windows).writePng(file, *m_encoder);
}

} // namespace sim
