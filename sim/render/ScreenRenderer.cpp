#include "sim/render/ScreenRenderer.h"

#include "sim/render/LayerRenderer.h"
#include "sim/render/Wallpaper.h"

#include "platform/runtime/Object.h"
#include "platform/runtime/Runtime.h"

#include <algorithm>
#include <cmath>

namespace sim {

namespace {

// A screen image is at most this many pixels a side, whatever size and scale it is given.
constexpr double kLargestSide = 16384;

int pixelsFor(double points, double scale)
{
    return static_cast<int>(std::clamp(std::lround(points * scale), 1L, static_cast<long>(kLargestSide)));
}

} // namespace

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
    id screen = send<id()>(objc_getClass("UIScreen"), SEL_("mainScreen"));
    return ScreenRenderer(send<CGRect()>(screen, SEL_("bounds")).size, send<double()>(screen, SEL_("scale")), backdrop);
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
    // The backdrop is copied over the whole canvas, so the canvas is not cleared first.
    CairoImage canvas = CairoImage::uncleared(m_pixelWidth, m_pixelHeight);
    if (m_backdrop == Backdrop::Wallpaper) {
        if (!m_wallpaper)
            m_wallpaper = makeWallpaper(m_pixelWidth, m_pixelHeight);
        const PixelView from = m_wallpaper->pixels(), to = canvas.pixels();
        splitWork(to.height, static_cast<long>(to.width) * to.height, 1, [&](int begin, int end) {
            for (int y = begin; y < end; ++y)
                std::copy_n(from.row(y), to.width, to.row(y));
        });
        canvas.markDirty();
    } else {
        CairoContext cr = makeContext(canvas.surface());
        cairo_set_operator(cr.get(), CAIRO_OPERATOR_SOURCE);
        cairo_set_source_rgb(cr.get(), 0, 0, 0);
        cairo_paint(cr.get());
    }
    AutoreleasePool pool;
    LayerRenderer renderer(canvas, m_scale);
    for (id window : windows)
        renderer.draw(send<id()>(window, SEL_("layer")));
    return canvas;
}

} // namespace sim
