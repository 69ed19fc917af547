/*
 * Makes a shadow by drawing its shape into an alpha mask, blurring that through the shared cache
 * and painting the shadow's colour through the result. The public methods differ in how they fill
 * the mask: from a moved outline, from drawn content, or from all that lies outside a moved
 * outline. Boxes are in device pixels, and each mask's pixel (0, 0) is its box's corner. Every box
 * carries a margin for the blur, so the mask must be sized before it is drawn. Inward shadows are
 * also cut to the outline, by kept coverage where there is some and by a Cairo clip otherwise.
 */
#include "sim/render/ShadowPainter.h"

#include "sim/render/CairoImage.h"
#include "sim/render/GaussianBlur.h"
#include "sim/render/MaskCompositor.h"

#include <algorithm>
#include <cmath>
#include <utility>

namespace sim {

namespace {

// A box of clear pixels around the middle of `mask`, worth leaving out when it is at least a
// quarter of it (else empty): the clear run through the middle row, grown up and down while
// the rows stay clear across it.
DeviceBox clearCoreOf(AlphaView mask)
{
    // The columns are fixed by the middle row and only the rows grow after that, so the box is
    // wholly clear but may not be the largest there is. In a 100 by 80 mask a 60 by 40 core is
    // kept (4 * 2400 = 9600, at least 8000) and a 60 by 30 one is not (7200).
    const int middleX = mask.width / 2, middleY = mask.height / 2;
    if (mask.empty() || mask.at(middleX, middleY) != 0)
        return {};
    const uint8_t* middle = mask.row(middleY);
    int left = middleX, right = middleX + 1;
    while (left > 0 && middle[left - 1] == 0)
        --left;
    while (right < mask.width && middle[right] == 0)
        ++right;
    auto clearAcross = [&](int y) {
        const uint8_t* row = mask.row(y);
        return std::all_of(row + left, row + right, [](uint8_t alpha) { return alpha == 0; });
    };
    int top = middleY, bottom = middleY + 1;
    while (top > 0 && clearAcross(top - 1))
        --top;
    while (bottom < mask.height && clearAcross(bottom))
        ++bottom;
    const DeviceBox core { left, top, right - left, bottom - top };
    return 4L * core.width * core.height >= static_cast<long>(mask.width) * mask.height ? core : DeviceBox {};
}

} // namespace

ShadowPainter::ShadowPainter(cairo_t* cr, double scale, DeviceBox limits, BlurredMaskCache& masks, ShapeMasks& shapes)
    : m_cr(cr)
    , m_scale(scale)
    , m_limits(limits)
    , m_masks(masks)
    , m_shapes(shapes)
{
}

double ShadowPainter::sigmaInPixels(const ShadowStyle& shadow) const
{
    return std::clamp(shadow.radius * m_scale, 0.0, kMaxBlurSigma);
}

// A Gaussian has almost nothing left beyond three sigma, and one more pixel is added for rounding.
// A radius of 4 points at scale 3 is a sigma of 12 and a margin of 37 pixels.
int ShadowPainter::marginFor(const ShadowStyle& shadow) const
{
    return static_cast<int>(std::ceil(3 * sigmaInPixels(shadow))) + 1;
}

cairo_t* ShadowPainter::maskContext(cairo_surface_t* mask, const DeviceBox& box, const ShadowStyle& shadow) const
{
    cairo_t* cr = cairo_create(mask);
    cairo_matrix_t matrix;
    cairo_get_matrix(m_cr, &matrix);
    // The box's corner is taken off in device pixels, after the painter's own transform: with the
    // box at x = 40, what falls on device column 52 lands on mask column 12. The shadow's offset
    // is applied in user space instead, so it follows the transform. The caller must destroy the
    // context returned.
    matrix.x0 -= box.x;
    matrix.y0 -= box.y;
    cairo_set_matrix(cr, &matrix);
    cairo_translate(cr, shadow.offset.width, shadow.offset.height);
    return cr;
}

Rgba ShadowPainter::colourOf(const ShadowStyle& shadow)
{
    return Rgba { shadow.colour[0], shadow.colour[1], shadow.colour[2],
        std::clamp(shadow.colour[3] * shadow.opacity, 0.0, 1.0) };
}

// The mask is given up to the cache and the answer is a reference to be used at once, not kept
// past the frame. The cut's place is turned from device pixels to the mask's own: coverage at x =
// 50 with the box at 40 starts at column 10.
const CairoImage& ShadowPainter::shadowMask(
    CairoImage mask, const DeviceBox& box, const ShadowStyle& shadow, const ShapeMasks::Placed* cut) const
{
    const CairoImage& blurred = m_masks.blurred(std::move(mask), sigmaInPixels(shadow));
    return cut ? m_masks.cut(blurred, *cut->coverage, cut->x - box.x, cut->y - box.y) : blurred;
}

void ShadowPainter::paintThrough(
    CairoImage mask, const DeviceBox& box, const ShadowStyle& shadow, const ShapeMasks::Placed* cut) const
{
    const CairoImage& blurred = shadowMask(std::move(mask), box, shadow, cut);
    const Rgba colour = colourOf(shadow);
    // The direct compositor is tried first; what follows is Cairo's way for when it declines.
    if (paintThroughMask(m_cr, MaskSource { colour, nullptr, 0, 0 }, blurred, box.x, box.y))
        return;
    cairo_save(m_cr);
    // The box is already in device pixels, so the context's transform must not be applied to it
    // again.
    cairo_identity_matrix(m_cr);
    cairo_set_source_rgba(m_cr, colour[0], colour[1], colour[2], colour[3]);
    // Painting through clear pixels changes nothing, so a clear core (the inside of an inward
    // shadow) is left out: the colour goes through the four strips around it.
    const DeviceBox core = clearCoreOf(blurred.alphas());
    if (core.empty()) {
        cairo_mask_surface(m_cr, blurred.surface(), box.x, box.y);
    } else {
        // The strips meet without overlapping, since a translucent colour painted twice would come
        // out darker. For a 100 by 80 box with a 60 by 40 core at (20, 20) they are 100 by 20
        // above and below, and 20 by 40 at each side.
        const DeviceBox strips[] = {
            { 0, 0, box.width, core.y },
            { 0, core.y + core.height, box.width, box.height - core.y - core.height },
            { 0, core.y, core.x, core.height },
            { core.x + core.width, core.y, box.width - core.x - core.width, core.height },
        };
        for (const DeviceBox& strip : strips) {
            if (strip.empty())
                continue;
            // A clip can only be narrowed, so each strip's clip has to be undone before the next
            // is set.
            cairo_save(m_cr);
            cairo_rectangle(m_cr, box.x + strip.x, box.y + strip.y, strip.width, strip.height);
            cairo_clip(m_cr);
            cairo_mask_surface(m_cr, blurred.surface(), box.x, box.y);
            cairo_restore(m_cr);
        }
    }
    cairo_restore(m_cr);
}

void ShadowPainter::paintOuter(const ShadowStyle& shadow, const OutlineBuilder& outline) const
{
    const int margin = marginFor(shadow);
    cairo_save(m_cr);
    cairo_new_path(m_cr);
    cairo_translate(m_cr, shadow.offset.width, shadow.offset.height);
    outline(m_cr);
    cairo_restore(m_cr);
    // Cairo holds the path in device space and outside the saved state, so it is still there, and
    // still moved, after the restore. The limits are widened too, because a shape just off the
    // screen can blur onto it.
    const DeviceBox box = devicePathBox(m_cr).expanded(margin).intersected(m_limits.expanded(margin));
    cairo_new_path(m_cr);
    if (box.empty())
        return;

    CairoImage mask = CairoImage::alphaMask(box.width, box.height);
    CairoContext cr(maskContext(mask.surface(), box, shadow));
    outline(cr.get());
    cairo_set_source_rgba(cr.get(), 0, 0, 0, 1);
    cairo_fill(cr.get());
    cr.reset();
    paintThrough(std::move(mask), box, shadow);
}

void ShadowPainter::paintOuterOfContent(const ShadowStyle& shadow, cairo_pattern_t* content, CGRect extent) const
{
    const int margin = marginFor(shadow);
    const CGRect shifted = CGRectMake(extent.origin.x + shadow.offset.width, extent.origin.y + shadow.offset.height,
        extent.size.width, extent.size.height);
    // The visible part is found first and the margin added last, so content just outside the
    // limits or the clip still blurs into view.
    const DeviceBox box = deviceBoxOf(m_cr, shifted.origin.x, shifted.origin.y, shifted.size.width, shifted.size.height)
                              .intersected(m_limits.intersected(deviceClipBox(m_cr)))
                              .expanded(margin);
    if (box.empty())
        return;

    CairoImage mask = CairoImage::alphaMask(box.width, box.height);
    CairoContext cr(cairo_create(mask.surface()));
    // The mask's pixel (0, 0) shows the content's device pixel at the box's corner, less the
    // offset; the pattern's own matrix is put back afterwards.
    cairo_matrix_t kept;
    cairo_pattern_get_matrix(content, &kept);
    cairo_matrix_t moved;
    // A pattern's matrix leads from where it is painted to where it is read. With the box at x =
    // 40, an offset of 2 points and scale 3, mask column 0 reads content column 34, whose shadow
    // belongs 6 pixels further on.
    cairo_matrix_init_translate(&moved, box.x - shadow.offset.width * m_scale, box.y - shadow.offset.height * m_scale);
    cairo_pattern_set_matrix(content, &moved);
    cairo_set_source(cr.get(), content);
    cairo_paint(cr.get());
    cr.reset();
    cairo_pattern_set_matrix(content, &kept);
    paintThrough(std::move(mask), box, shadow);
}

std::optional<ShadowPainter::InnerMask> ShadowPainter::innerMask(
    const ShadowStyle& shadow, const OutlineBuilder& outline, const std::optional<LayerShape>& shape) const
{
    const int dx = static_cast<int>(std::ceil(std::abs(shadow.offset.width * m_scale)));
    const int dy = static_cast<int>(std::ceil(std::abs(shadow.offset.height * m_scale)));
    cairo_new_path(m_cr);
    outline(m_cr);
    const DeviceBox inside = devicePathBox(m_cr).intersected(m_limits);
    cairo_new_path(m_cr);
    if (inside.empty())
        return std::nullopt;
    // Opaque mask is needed all round the hole, even after it has moved, or the blur would fade
    // towards the mask's edge and thin the shadow. The larger offset is added on every side: 6
    // pixels of offset and a margin of 37 widen the box by 43.
    InnerMask made { CairoImage {}, inside.expanded(marginFor(shadow) + std::max(dx, dy)), {} };
    const DeviceBox& box = made.box;

    // Everything but the moved outline casts the shadow: from the moved shape's coverage as
    // the frame keeps it, else cleared by Cairo from an opaque mask.
    made.mask = CairoImage::alphaMask(box.width, box.height);
    // Two placements of one shape: moved, by the offset, is the hole in the mask, and cut, without
    // it, is the outline the shadow shows through. Either may come back without coverage, so
    // callers test the cut for themselves.
    ShapeMasks::Placed moved;
    if (shape) {
        cairo_save(m_cr);
        cairo_translate(m_cr, shadow.offset.width, shadow.offset.height);
        moved = m_shapes.coverageOf(m_cr, *shape, 0, ShapeMasks::kLargestPaintedMask);
        cairo_restore(m_cr);
        made.cut = m_shapes.coverageOf(m_cr, *shape, 0, ShapeMasks::kLargestPaintedMask);
    }
    if (moved.coverage) {
        clearThroughCoverage(made.mask.alphas(), moved.coverage->alphas(), moved.x - box.x, moved.y - box.y);
        made.mask.markDirty();
    } else {
        CairoContext cr(maskContext(made.mask.surface(), box, shadow));
        cairo_set_source_rgba(cr.get(), 0, 0, 0, 1);
        cairo_paint(cr.get());
        outline(cr.get());
        // CLEAR acts only within the filled path, so the opaque paint around the outline stays.
        cairo_set_operator(cr.get(), CAIRO_OPERATOR_CLEAR);
        cairo_fill(cr.get());
    }
    return made;
}

void ShadowPainter::paintInner(
    const ShadowStyle& shadow, const OutlineBuilder& outline, const std::optional<LayerShape>& shape) const
{
    std::optional<InnerMask> inner = innerMask(shadow, outline, shape);
    if (!inner)
        return;
    if (inner->cut.coverage) {
        paintThrough(std::move(inner->mask), inner->box, shadow, &inner->cut);
        return;
    }
    // innerMask left the current path empty, so the clip is this outline alone. It must stay in
    // force until the colour has been painted.
    cairo_save(m_cr);
    outline(m_cr);
    cairo_clip(m_cr);
    paintThrough(std::move(inner->mask), inner->box, shadow);
    cairo_restore(m_cr);
}

bool ShadowPainter::paintInnerThrough(const ShadowStyle& shadow, const OutlineBuilder& outline,
    const std::optional<LayerShape>& shape, const LayerShape& layerOutline) const
{
    // Asked for before the inner mask is built, so that work is not begun when the answer must be
    // false. Nothing has been painted at any return of false in this method's own checks, and the
    // caller can still draw the group.
    const ShapeMasks::Placed through = m_shapes.coverageOf(m_cr, layerOutline, 0, ShapeMasks::kLargestPaintedMask);
    if (!through.coverage)
        return false;
    std::optional<InnerMask> inner = innerMask(shadow, outline, shape);
    if (!inner)
        return true; // nothing falls inside the outline, as nothing would in the group
    if (!inner->cut.coverage)
        return false;
    const CairoImage& mask = shadowMask(std::move(inner->mask), inner->box, shadow, &inner->cut);
    return paintThroughTwoMasks(
        m_cr, colourOf(shadow), mask, inner->box.x, inner->box.y, *through.coverage, through.x, through.y);
}

} // namespace sim
