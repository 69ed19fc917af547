/*
 * Paints a blurred, zoomed and colour-adjusted copy of the backdrop through a shape's outline.
 * paint runs the stages in order: areaOf fixes the device-space geometry, blurredBackdrop fetches
 * and blurs the pixels, zoomedAndAdjusted produces the output's pixels, and paintThroughOutline
 * puts them on the target. Images travel between stages with their device position, so each stage
 * can work on a smaller piece. An empty area or an unusable backdrop ends the work before the
 * target is painted.
 */
#include "sim/render/MaterialPainter.h"

#include "sim/render/ColourFilters.h"
#include "sim/render/GaussianBlur.h"

#include "platform/runtime/Verify.h"

#include <algorithm>
#include <cmath>
#include <utility>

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
    // Written as a negated comparison so that a NaN weighting, which clamp lets through, stops
    // here too.
    if (isEmptyShape(shape) || !(weighting > 0))
        return;
    const std::optional<MaterialArea> area = areaOf(settings, shape);
    if (!area)
        return;
    std::optional<PlacedImage> blurred = blurredBackdrop(*area, backdropSource);
    if (!blurred)
        return;
    const PlacedImage shown = zoomedAndAdjusted(std::move(*blurred), *area, settings);
    paintThroughOutline(shown, shape, area->out, weighting);
}

std::optional<MaterialPainter::MaterialArea> MaterialPainter::areaOf(
    const device::MaterialSettings& settings, const LayerShape& shape) const
{
    const CGRect rect = CGRectStandardize(shape.rect);
    MaterialArea area;
    area.out = deviceBoxOf(m_cr, rect.origin.x, rect.origin.y, rect.size.width, rect.size.height)
                   .intersected(m_limits)
                   .intersected(deviceClipBox(m_cr));
    if (area.out.empty())
        return std::nullopt;

    // The setting is an offset from 1: 0 means unzoomed and 0.25 gives 1.25. A setting of -1 would
    // give 0 and a division by zero below, so it is raised to 0.05.
    area.zoom = std::clamp(1 + (std::isfinite(settings.zoom) ? settings.zoom : 0), kSmallestZoom, kLargestZoom);
    area.sigma
        = std::clamp(std::isfinite(settings.blurRadius) ? settings.blurRadius * m_scale : 0.0, 0.0, kMaxBlurSigma);
    // The centre is that of the whole shape, not of the clipped output, so the zoom stays about
    // the same point when only part of the shape is drawn.
    area.centreX = rect.origin.x + rect.size.width / 2;
    area.centreY = rect.origin.y + rect.size.height / 2;
    cairo_user_to_device(m_cr, &area.centreX, &area.centreY);

    // The backdrop pixels that reach the output once zoomed, with a blur margin around them.
    const DeviceBox& out = area.out;
    // Three sigmas hold nearly all of a Gaussian's weight; a sigma of 4 gives a margin of 14.
    area.margin = static_cast<int>(std::ceil(3 * area.sigma)) + 2;
    // The inverse of the zoom: with the centre at 100, an output from 50 to 150 at zoom 2 needs
    // only the backdrop from 75 to 125, while zoom 0.5 needs 0 to 200.
    const double fromLeft = area.centreX + (out.x - area.centreX) / area.zoom,
                 fromRight = area.centreX + (out.x + out.width - area.centreX) / area.zoom;
    const double fromTop = area.centreY + (out.y - area.centreY) / area.zoom,
                 fromBottom = area.centreY + (out.y + out.height - area.centreY) / area.zoom;
    // Edges are rounded outward so that partly used pixels are included.
    area.source = DeviceBox { static_cast<int>(std::floor(fromLeft)), static_cast<int>(std::floor(fromTop)),
        static_cast<int>(std::ceil(fromRight) - std::floor(fromLeft)),
        static_cast<int>(std::ceil(fromBottom) - std::floor(fromTop)) }
                      .expanded(area.margin);
    return area;
}

std::optional<MaterialPainter::PlacedImage> MaterialPainter::blurredBackdrop(
    const MaterialArea& area, const BackdropSource& backdropSource)
{
    // Only the pixels inside the margin reach the output (one more either way for the filter).
    const DeviceBox& source = area.source;
    // Relative to the source box, not to device space. With a margin of 14 and a source 78 wide,
    // this starts at 13 and is 52 wide: the 50 needed pixels and one on either side.
    const DeviceBox wanted { area.margin - 1, area.margin - 1, source.width - 2 * area.margin + 2,
        source.height - 2 * area.margin + 2 };
    cairo_surface_t* backdrop = backdropSource(source);
    // The pixels are read below as 32-bit words, so any other surface is turned down. The surface
    // is not destroyed here.
    if (!backdrop || cairo_surface_get_type(backdrop) != CAIRO_SURFACE_TYPE_IMAGE
        || cairo_image_surface_get_format(backdrop) != CAIRO_FORMAT_ARGB32)
        return std::nullopt;
    CairoImage taken = CairoImage::uncleared(wanted.width, wanted.height); // blurred into whole
    cairo_surface_flush(backdrop);
    gaussianBlurOf(PixelView { reinterpret_cast<uint32_t*>(cairo_image_surface_get_data(backdrop)),
                       cairo_image_surface_get_width(backdrop), cairo_image_surface_get_height(backdrop),
                       cairo_image_surface_get_stride(backdrop) / 4 },
        source, area.sigma, wanted, taken.pixels());
    taken.markDirty();
    // Adding the source's origin brings the wanted box back into device space.
    return PlacedImage { std::move(taken), source.x + wanted.x, source.y + wanted.y };
}

MaterialPainter::PlacedImage MaterialPainter::zoomedAndAdjusted(
    PlacedImage blurred, const MaterialArea& area, const device::MaterialSettings& settings)
{
    const double saturation = std::isfinite(settings.saturation) ? settings.saturation : 1;
    // Brightness is an offset as well: 0.1 becomes a factor of 1.1, and a value that is not finite
    // leaves the factor at 1.
    const double brightness = std::isfinite(settings.brightness) ? 1 + settings.brightness : 1;
    const DeviceBox& out = area.out;
    // Unzoomed, the output is the blurred pixels themselves, adjusted where they are shown;
    // zoomed, they are resampled into an image of the output's size first.
    if (area.zoom == 1) {
        LMQ_VERIFY(out.x >= blurred.x && out.y >= blurred.y && out.x + out.width <= blurred.x + blurred.image.width()
                && out.y + out.height <= blurred.y + blurred.image.height(),
            "unzoomed, the output lies inside the blurred backdrop");
        const PixelView all = blurred.image.pixels();
        // A window onto the blurred image, adjusted in place, so it must keep the whole image's
        // stride. The pixels around the window stay unadjusted.
        adjustPixels(PixelView { all.row(out.y - blurred.y) + (out.x - blurred.x), out.width, out.height, all.stride },
            saturation, brightness, settings.tint);
        blurred.image.markDirty();
        return blurred;
    }
    CairoImage zoomed = CairoImage::uncleared(out.width, out.height); // painted whole
    CairoContext cr = makeContext(zoomed.surface());
    cairo_pattern_t* pattern = cairo_pattern_create_for_surface(blurred.image.surface());
    // Samples past the edge repeat the border pixel; without this the bilinear filter would blend
    // in transparency there.
    cairo_pattern_set_extend(pattern, CAIRO_EXTEND_PAD);
    cairo_pattern_set_filter(pattern, CAIRO_FILTER_BILINEAR);
    // Output pixel q shows the backdrop at centre + (q + out - centre) / zoom.
    cairo_matrix_t matrix;
    // A pattern matrix maps output to source, hence 1 / zoom. With the centre at 100, out.x 50,
    // zoom 2 and blurred.x 74, the offset is 1: output pixel 0 reads image position 1, which is
    // device position 75.
    cairo_matrix_init(&matrix, 1 / area.zoom, 0, 0, 1 / area.zoom,
        (out.x - area.centreX) / area.zoom + area.centreX - blurred.x,
        (out.y - area.centreY) / area.zoom + area.centreY - blurred.y);
    cairo_pattern_set_matrix(pattern, &matrix);
    cairo_set_source(cr.get(), pattern);
    // The new image's contents are undefined, so they must be replaced, not blended with.
    cairo_set_operator(cr.get(), CAIRO_OPERATOR_SOURCE);
    cairo_paint(cr.get());
    cairo_pattern_destroy(pattern);
    cr.reset();
    adjustPixels(zoomed.pixels(), saturation, brightness, settings.tint);
    zoomed.markDirty();
    return PlacedImage { std::move(zoomed), out.x, out.y };
}

void MaterialPainter::paintThroughOutline(
    const PlacedImage& shown, const LayerShape& shape, const DeviceBox& out, double weighting) const
{
    cairo_save(m_cr);
    clipToDeviceBox(m_cr, out); // only the output's pixels are adjusted: the rest stays out
    // A partly see-through material is painted through its outline's coverage at its weighting.
    const MaskSource material { {}, shown.image.surface(), shown.x, shown.y, weighting };
    ShapeMasks::Placed through;
    if (weighting == 1) {
        // At full weighting the shape masks fill the outline directly.
        m_shapes.fill(m_cr, shape, material);
    } else if (through = m_shapes.coverageOf(m_cr, shape, 0, ShapeMasks::kLargestPaintedMask);
               !through.coverage || !paintThroughMask(m_cr, material, *through.coverage, through.x, through.y)) {
        // The path is not part of what cairo_save keeps, so leftovers are dropped first. The
        // outline is clipped under the caller's transform, and only then is the matrix reset, so
        // that the image lands on its device pixels unscaled.
        cairo_new_path(m_cr);
        appendLayerShape(m_cr, shape);
        cairo_clip(m_cr);
        cairo_identity_matrix(m_cr);
        cairo_set_source_surface(m_cr, shown.image.surface(), shown.x, shown.y);
        cairo_paint_with_alpha(m_cr, weighting);
    }
    cairo_restore(m_cr);
}

} // namespace sim
