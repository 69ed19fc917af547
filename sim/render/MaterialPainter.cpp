#include "sim/render/MaterialPainter.h"

#include "sim/render/CairoImage.h"
#include "sim/render/ColourFilters.h"
#include "sim/render/GaussianBlur.h"

#include <algorithm>
#include <cmath>

namespace sim {

namespace {

constexpr double kSmallestZoom = 0.05;
constexpr double kLargestZoom = 20;

} // namespace

MaterialPainter::MaterialPainter(cairo_t* cr, double scale, DeviceBox limits, ShapeMasks& shapes)
    : m_cr(cr)
    , m_scale(scale)
    , m_limits(limits)
    , m_shapes(shapes)
{
}

void MaterialPainter::paint(
    const device::MaterialSettings& settings, const LayerShape& shape, const BackdropSource& backdropSource) const
{
    const double weighting = std::clamp(settings.weighting, 0.0, 1.0);
    if (isEmptyShape(shape) || !(weighting > 0))
        return;
    const CGRect rect = standardizedRect(shape.rect);
    const DeviceBox out = deviceBoxOf(m_cr, rect.origin.x, rect.origin.y, rect.size.width, rect.size.height)
                              .intersected(m_limits)
                              .intersected(deviceClipBox(m_cr));
    if (out.empty())
        return;

    const double zoom = std::clamp(1 + (std::isfinite(settings.zoom) ? settings.zoom : 0), kSmallestZoom, kLargestZoom);
    const double sigma
        = std::clamp(std::isfinite(settings.blurRadius) ? settings.blurRadius * m_scale : 0.0, 0.0, kMaxBlurSigma);
    double centreX = rect.origin.x + rect.size.width / 2, centreY = rect.origin.y + rect.size.height / 2;
    cairo_user_to_device(m_cr, &centreX, &centreY);

    // The backdrop pixels that reach the output once zoomed, with a blur margin around them.
    const int margin = static_cast<int>(std::ceil(3 * sigma)) + 2;
    const double fromLeft = centreX + (out.x - centreX) / zoom,
                 fromRight = centreX + (out.x + out.width - centreX) / zoom;
    const double fromTop = centreY + (out.y - centreY) / zoom,
                 fromBottom = centreY + (out.y + out.height - centreY) / zoom;
    const DeviceBox source = DeviceBox { static_cast<int>(std::floor(fromLeft)), static_cast<int>(std::floor(fromTop)),
        static_cast<int>(std::ceil(fromRight) - std::floor(fromLeft)),
        static_cast<int>(std::ceil(fromBottom) - std::floor(fromTop)) }
                                 .expanded(margin);

    // Only the pixels inside the margin reach the output (one more either way for the filter).
    const DeviceBox wanted { margin - 1, margin - 1, source.width - 2 * margin + 2, source.height - 2 * margin + 2 };
    cairo_surface_t* backdrop = backdropSource(source);
    if (!backdrop || cairo_surface_get_type(backdrop) != CAIRO_SURFACE_TYPE_IMAGE
        || cairo_image_surface_get_format(backdrop) != CAIRO_FORMAT_ARGB32)
        return;
    CairoImage taken = CairoImage::uncleared(wanted.width, wanted.height); // blurred into whole
    cairo_surface_flush(backdrop);
    gaussianBlurOf(PixelView { reinterpret_cast<uint32_t*>(cairo_image_surface_get_data(backdrop)),
                       cairo_image_surface_get_width(backdrop), cairo_image_surface_get_height(backdrop),
                       cairo_image_surface_get_stride(backdrop) / 4 },
        source, sigma, wanted, taken.pixels());
    taken.markDirty();
    const int takenX = source.x + wanted.x, takenY = source.y + wanted.y;

    const double saturation = std::isfinite(settings.saturation) ? settings.saturation : 1;
    const double brightness = std::isfinite(settings.brightness) ? 1 + settings.brightness : 1;
    // Unzoomed, the output is the blurred pixels themselves, adjusted where they are shown;
    // zoomed, they are resampled into an image of the output's size first.
    CairoImage zoomed;
    const CairoImage* shown = &taken;
    int shownX = takenX, shownY = takenY;
    if (zoom == 1) {
        const PixelView all = taken.pixels();
        adjustPixels(PixelView { all.row(out.y - takenY) + (out.x - takenX), out.width, out.height, all.stride },
            saturation, brightness, settings.tint);
        taken.markDirty();
    } else {
        zoomed = CairoImage::uncleared(out.width, out.height); // painted whole
        CairoContext cr = makeContext(zoomed.surface());
        cairo_pattern_t* pattern = cairo_pattern_create_for_surface(taken.surface());
        cairo_pattern_set_extend(pattern, CAIRO_EXTEND_PAD);
        cairo_pattern_set_filter(pattern, CAIRO_FILTER_BILINEAR);
        // Output pixel q shows the backdrop at centre + (q + out - centre) / zoom.
        cairo_matrix_t matrix;
        cairo_matrix_init(&matrix, 1 / zoom, 0, 0, 1 / zoom, (out.x - centreX) / zoom + centreX - takenX,
            (out.y - centreY) / zoom + centreY - takenY);
        cairo_pattern_set_matrix(pattern, &matrix);
        cairo_set_source(cr.get(), pattern);
        cairo_set_operator(cr.get(), CAIRO_OPERATOR_SOURCE);
        cairo_paint(cr.get());
        cairo_pattern_destroy(pattern);
        cr.reset();
        adjustPixels(zoomed.pixels(), saturation, brightness, settings.tint);
        zoomed.markDirty();
        shown = &zoomed;
        shownX = out.x;
        shownY = out.y;
    }

    cairo_save(m_cr);
    clipToDeviceBox(m_cr, out); // only the output's pixels are adjusted: the rest stays out
    // A partly see-through material is painted through its outline's coverage at its weighting.
    const MaskSource material { {}, shown->surface(), shownX, shownY, weighting };
    ShapeMasks::Placed through;
    if (weighting == 1) {
        m_shapes.fill(m_cr, shape, material);
    } else if (through = m_shapes.coverageOf(m_cr, shape, 0, ShapeMasks::kLargestPaintedMask);
               !through.coverage || !paintThroughMask(m_cr, material, *through.coverage, through.x, through.y)) {
        cairo_new_path(m_cr);
        appendLayerShape(m_cr, shape);
        cairo_clip(m_cr);
        cairo_identity_matrix(m_cr);
        cairo_set_source_surface(m_cr, shown->surface(), shownX, shownY);
        cairo_paint_with_alpha(m_cr, weighting);
    }
    cairo_restore(m_cr);
}

} // namespace sim
