#include "sim/render/LayerRenderer.h"

#include "sim/render/BorderPainter.h"
#include "sim/render/GradientPainter.h"
#include "sim/render/ImagePainter.h"
#include "sim/render/MaterialPainter.h"
#include "sim/render/ShadowPainter.h"
#include "sim/render/ShapePath.h"
#include "sim/render/TextPainter.h"
#include "sim/render/ToolkitChrome.h"

#include "platform/foundation/NSArray.h"
#include "platform/materials/MaterialSettings.h"
#include "platform/runtime/Object.h"
#include "platform/toolkit/CGPath.h"
#include "platform/toolkit/UIImage.h"

#include <algorithm>
#include <cmath>
#include <utility>

namespace sim {

namespace {

// Past this depth a tree's extent is taken as the bounds of the layer there.
constexpr int kDeepestExtent = 64;

// Captures the shape by value, so the builder stays usable after the LayerStyle it came from is
// gone.
OutlineBuilder shapeOutline(const LayerShape& shape)
{
    return [shape](cairo_t* cr) { appendLayerShape(cr, shape); };
}

// The shadow's own path when it has one, else the layer's outline.
OutlineBuilder shadowOutline(const LayerStyle& style)
{
    CGPathShape path;
    if (CGPathGetShape(style.shadow.path, &path))
        return [path](cairo_t* cr) { appendPathShape(cr, path); };
    return shapeOutline(style.shape);
}

// The same outline as a layer's shape, when it is one: rectangles and rounded rectangles are.
std::optional<LayerShape> shadowShape(const LayerStyle& style)
{
    CGPathShape path;
    if (!CGPathGetShape(style.shadow.path, &path))
        return style.shape;
    if (path.kind == CGPathKind::Ellipse)
        return std::nullopt;
    return LayerShape { CGRectStandardize(path.rect), path.kind == CGPathKind::RoundedRect ? path.cornerRadius : 0,
        false, kAllCorners };
}

// The area a layer and its tree may draw in, in its own coordinates: its bounds and, unless it
// clips to them, every visible sublayer's area.
CGRect extentOf(const LayerStyle& style, int depth = 0)
{
    CGRect extent = CGRectStandardize(style.bounds);
    if (style.masksToBounds || depth > kDeepestExtent)
        return extent;
    double minX = extent.origin.x, minY = extent.origin.y;
    double maxX = minX + extent.size.width, maxY = minY + extent.size.height;
    for (id sublayer : NSArrayObjects(send<id()>(style.layer, SEL_("sublayers")))) {
        const LayerStyle child = readLayerStyle(sublayer);
        if (child.hidden)
            continue;
        const CGRect inner = extentOf(child, depth + 1);
        const double x = child.frame.origin.x - child.bounds.origin.x + inner.origin.x;
        const double y = child.frame.origin.y - child.bounds.origin.y + inner.origin.y;
        minX = std::min(minX, x);
        minY = std::min(minY, y);
        maxX = std::max(maxX, x + inner.size.width);
        maxY = std::max(maxY, y + inner.size.height);
    }
    return CGRectMake(minX, minY, maxX - minX, maxY - minY);
}

void setSource(cairo_t* cr, const Rgba& colour)
{
    cairo_set_source_rgba(cr, colour[0], colour[1], colour[2], colour[3]);
}

// The pixels of a width x height canvas that reading `box` touches, where positions past the
// canvas's edges mirror back into it: the box's part inside, widened by the mirror image of
// the parts outside (a box in one axis at a time, as copyMirrored reads).
DeviceBox mirroredReach(const DeviceBox& box, int width, int height)
{
    auto along = [](int begin, int end, int count) {
        int low = std::max(begin, 0), high = std::min(end, count);
        if (begin < 0) // positions -1, -2, ... mirror to 0, 1, ...
            high = std::max(high, std::min(count, -begin));
        if (end > count) // positions count, count + 1, ... mirror to count - 1, count - 2, ...
            low = std::min(low, std::max(0, 2 * count - end));
        if (end - begin >= 2 * count) { // the box reaches past a whole mirrored copy
            low = 0;
            high = count;
        }
        return std::pair { low, high };
    };
    const auto [left, right] = along(box.x, box.x + box.width, width);
    const auto [top, bottom] = along(box.y, box.y + box.height, height);
    return DeviceBox { left, top, right - left, bottom - top };
}

// The pixels of an ARGB32 image surface that Cairo has finished drawing into.
PixelView imagePixels(cairo_surface_t* surface)
{
    // Cairo gives the stride in bytes and a pixel takes 4, so a stride of 400 is 100 pixels per
    // row. The view borrows the surface's memory and must not outlive it.
    return PixelView { reinterpret_cast<uint32_t*>(cairo_image_surface_get_data(surface)),
        cairo_image_surface_get_width(surface), cairo_image_surface_get_height(surface),
        cairo_image_surface_get_stride(surface) / 4 };
}

} // namespace

LayerRenderer::LayerRenderer(const CairoImage& canvas, double scale, RenderCaches* caches)
    : m_canvas(canvas)
    , m_cr(makeContext(canvas.surface()))
    , m_scale(scale > 0 ? scale : 1)
    , m_limits { 0, 0, canvas.width(), canvas.height() }
    , m_ownCaches(caches ? nullptr : std::make_unique<RenderCaches>())
    , m_masks(caches ? caches->masks : m_ownCaches->masks)
    , m_shapes(caches ? caches->shapes : m_ownCaches->shapes)
{
    cairo_scale(m_cr.get(), m_scale, m_scale);
}

LayerRenderer::~LayerRenderer()
{
    for (OpenGroup& group : m_groups)
        cairo_surface_destroy(group.surface);
}

void LayerRenderer::draw(id layer)
{
    if (layer)
        drawLayer(layer);
    cairo_surface_flush(m_canvas.surface());
}

void LayerRenderer::drawLayer(id layer)
{
    AutoreleasePool pool; // the getters answer autoreleased arrays and colours
    const LayerStyle style = readLayerStyle(layer);
    if (style.hidden || !(style.opacity > 0))
        return;
    cairo_t* cr = m_cr.get();
    cairo_save(cr);
    // The layer's bounds origin sits at its frame's origin in the superlayer's space.
    cairo_translate(cr, style.frame.origin.x - style.bounds.origin.x, style.frame.origin.y - style.bounds.origin.y);
    const LayerEffects effects = readLayerEffects(layer);
    if (effects.empty())
        drawComposited(style);
    else
        drawFiltered(style, effects);
    cairo_restore(cr);
}

void LayerRenderer::drawComposited(const LayerStyle& style)
{
    cairo_t* cr = m_cr.get();
    const double opacity = std::min(style.opacity, 1.0);
    if (opacity < 1)
        pushGroup(opacity);
    const ShadowPainter shadows(cr, m_scale, m_limits, m_masks, m_shapes);
    if (style.hasShadow() && !style.shadow.inverted && !style.shadow.path) {
        // Without a path the shadow follows whatever the layer and its tree draw.
        pushGroup(1);
        drawBody(style);
        cairo_pattern_t* content = popGroup();
        shadows.paintOuterOfContent(style.shadow, content, extentOf(style));
        cairo_set_source(cr, content);
        cairo_paint(cr);
        cairo_pattern_destroy(content);
    } else {
        if (style.hasShadow() && !style.shadow.inverted)
            shadows.paintOuter(style.shadow, shadowOutline(style));
        drawBody(style);
    }
    if (opacity < 1) {
        cairo_pattern_t* group = popGroup();
        cairo_set_source(cr, group);
        cairo_paint_with_alpha(cr, opacity);
        cairo_pattern_destroy(group);
    }
}

void LayerRenderer::drawFiltered(const LayerStyle& style, const LayerEffects& effects)
{
    cairo_t* cr = m_cr.get();
    cairo_save(cr);
    // The group covers the layer's tree and what its filters spread it over, nothing more.
    const CGRect extent = extentOf(style);
    const ShadowStyle& shadow = style.shadow;
    // The blur is given three sigmas of room on each side. A radius of 4 with an offset of (0, 2)
    // gives 3 * 4 + 1 + 2 = 15 points.
    const double shadowSpread = style.hasShadow()
        ? 3 * shadow.radius + 1 + std::max(std::abs(shadow.offset.width), std::abs(shadow.offset.height))
        : 0;
    const double spread = effects.spread() + shadowSpread;
    cairo_new_path(cr);
    cairo_rectangle(cr, extent.origin.x - spread, extent.origin.y - spread, extent.size.width + 2 * spread,
        extent.size.height + 2 * spread);
    // Has to come before pushGroup, because Cairo sizes the group's surface to the current clip.
    cairo_clip(cr);
    pushGroup(1);
    drawComposited(style);
    // This pointer is still used after popGroup drops the reference in m_groups; the `content`
    // pattern keeps the surface alive until it is destroyed below.
    cairo_surface_t* group = m_groups.back().surface;
    cairo_surface_flush(group);
    // The filters edit 32-bit pixels in place, so a group of any other kind is composited
    // unfiltered.
    const bool pixelsReachable = cairo_surface_get_type(group) == CAIRO_SURFACE_TYPE_IMAGE
        && cairo_image_surface_get_format(group) == CAIRO_FORMAT_ARGB32;
    if (pixelsReachable) {
        applyLayerFilters(imagePixels(group), effects.filters, m_scale);
        cairo_surface_mark_dirty(group);
    }
    cairo_pattern_t* content = popGroup();
    cairo_surface_t* target = cairo_get_group_target(cr);
    if (effects.blend == BlendMode::PlusDarker && pixelsReachable
        && cairo_surface_get_type(target) == CAIRO_SURFACE_TYPE_IMAGE) {
        // Cairo has no plus-darker operator: blend the pixels, both surfaces placed by their
        // device offsets (a group's surface starts where its area does).
        double groupX = 0, groupY = 0, targetX = 0, targetY = 0;
        // A group whose area starts at device x 30 has an offset of -30; on a canvas with offset 0
        // it lands at column 0 - (-30) = 30.
        cairo_surface_get_device_offset(group, &groupX, &groupY);
        cairo_surface_get_device_offset(target, &targetX, &targetY);
        cairo_surface_flush(target);
        plusDarkerPixels(imagePixels(target), imagePixels(group), static_cast<int>(std::lround(targetX - groupX)),
            static_cast<int>(std::lround(targetY - groupY)), effects.alpha);
        cairo_surface_mark_dirty(target);
    } else {
        cairo_set_operator(cr, effects.blend == BlendMode::Cairo ? effects.cairoOperator : CAIRO_OPERATOR_OVER);
        cairo_set_source(cr, content);
        cairo_paint_with_alpha(cr, effects.alpha);
    }
    cairo_pattern_destroy(content);
    cairo_restore(cr);
}

void LayerRenderer::drawBody(const LayerStyle& style)
{
    cairo_t* cr = m_cr.get();
    if (auto material = device::materialSettingsOf(style.layer))
        paintMaterial(*material, style.shape);
    drawChrome(style);
    if (style.background && (*style.background)[3] > 0 && !isEmptyShape(style.shape)) {
        setSource(cr, *style.background);
        m_shapes.fill(cr, style.shape);
    }

    cairo_save(cr);
    const bool clipsToCurves = style.masksToBounds && !isEmptyShape(style.shape) && drawnCornerRadius(style.shape) > 0
        && (style.shape.maskedCorners & kAllCorners) != 0;
    const bool innerShadow = style.hasShadow() && style.shadow.inverted;
    const std::vector<id> sublayers = NSArrayObjects(send<id()>(style.layer, SEL_("sublayers")));
    if (clipsToCurves) {
        // Drawn unclipped within the outline's box, then put through the outline in one fill.
        const CGRect box = CGRectStandardize(style.shape.rect);
        cairo_new_path(cr);
        cairo_rectangle(cr, box.origin.x, box.origin.y, box.size.width, box.size.height);
        cairo_clip(cr);
        // An inward shadow alone inside goes through both its mask and the outline at once.
        if (innerShadow && sublayers.empty() && !hasOwnContent(style)
            && ShadowPainter(cr, m_scale, m_limits, m_masks, m_shapes)
                   .paintInnerThrough(style.shadow, shadowOutline(style), shadowShape(style), style.shape)) {
            cairo_restore(cr);
            drawBorder(style);
            return;
        }
        pushGroup(1);
    } else if (style.masksToBounds) {
        cairo_new_path(cr);
        appendLayerShape(cr, style.shape);
        cairo_clip(cr);
    }
    drawOwnContent(style);
    if (innerShadow)
        ShadowPainter(cr, m_scale, m_limits, m_masks, m_shapes)
            .paintInner(style.shadow, shadowOutline(style), shadowShape(style));
    for (id sublayer : sublayers)
        drawLayer(sublayer);
    if (clipsToCurves) {
        cairo_surface_t* group = cairo_surface_reference(m_groups.back().surface);
        cairo_pattern_destroy(popGroup());
        m_shapes.fill(cr, style.shape, MaskSource { {}, group, 0, 0 });
        cairo_surface_destroy(group);
    }
    cairo_restore(cr);

    drawBorder(style);
}

void LayerRenderer::drawChrome(const LayerStyle& style)
{
    const std::optional<ViewChrome> chrome = viewChromeOf(style);
    if (!chrome)
        return;
    cairo_t* cr = m_cr.get();
    if (chrome->dimming && !isEmptyShape(style.shape)) {
        setSource(cr, *chrome->dimming);
        m_shapes.fill(cr, style.shape);
    }
    if (chrome->material)
        paintMaterial(*chrome->material, chrome->shape);
}

bool LayerRenderer::hasOwnContent(const LayerStyle& style)
{
    return (isKindOfClassNamed(style.layer, "CAGradientLayer") && !isEmptyShape(style.shape))
        || isUIImage(send<id()>(style.layer, SEL_("contents"))) || isKindOfClassNamed(style.view, "UIImageView")
        || isKindOfClassNamed(style.view, "UILabel");
}

void LayerRenderer::drawOwnContent(const LayerStyle& style)
{
    cairo_t* cr = m_cr.get();
    // The gradient gets its own clip to the corners because drawBody clips only when the layer
    // masks to its bounds.
    if (isKindOfClassNamed(style.layer, "CAGradientLayer") && !isEmptyShape(style.shape)) {
        cairo_save(cr);
        cairo_new_path(cr);
        appendLayerShape(cr, style.shape);
        cairo_clip(cr);
        paintGradientLayer(cr, style.layer, style.bounds, m_limits);
        cairo_restore(cr);
    }
    if (id contents = send<id()>(style.layer, SEL_("contents")); isUIImage(contents))
        paintImage(cr, contents, style.bounds, std::nullopt);
    if (isKindOfClassNamed(style.view, "UIImageView"))
        paintImageView(cr, style.view, style.bounds);
    if (isKindOfClassNamed(style.view, "UILabel"))
        paintLabel(cr, style.view, style.bounds);
}

void LayerRenderer::drawBorder(const LayerStyle& style)
{
    if (style.borderColour)
        paintBorder(m_cr.get(), style.shape, style.borderWidth, *style.borderColour, m_shapes);
}

void LayerRenderer::pushGroup(double alpha)
{
    cairo_push_group(m_cr.get());
    // The target is read after the push, so it is the new group's surface. The alpha is only
    // recorded for backdrop(); the caller still has to paint the popped group with it.
    m_groups.push_back({ cairo_surface_reference(cairo_get_group_target(m_cr.get())), alpha });
}

cairo_pattern_t* LayerRenderer::popGroup()
{
    cairo_surface_destroy(m_groups.back().surface);
    m_groups.pop_back();
    return cairo_pop_group(m_cr.get());
}

void LayerRenderer::paintMaterial(const device::MaterialSettings& settings, const LayerShape& shape)
{
    MaterialPainter(m_cr.get(), m_scale, m_limits, m_shapes).paint(settings, shape, [this](const DeviceBox& read) {
        return backdrop(read);
    });
    restoreCanvas();
}

cairo_surface_t* LayerRenderer::backdrop(const DeviceBox& read)
{
    cairo_surface_flush(m_canvas.surface());
    if (m_groups.empty())
        return m_canvas.surface();
    // Open groups are composited at the alpha they will have once closed, over the canvas's
    // pixels that the blur reads (those inside the canvas and those its mirrored positions
    // reach) and that a group covers; the canvas's own pixels there are kept.
    const DeviceBox region = mirroredReach(read, m_canvas.width(), m_canvas.height());
    DeviceBox covered {};
    for (const OpenGroup& group : m_groups) {
        if (cairo_surface_get_type(group.surface) != CAIRO_SURFACE_TYPE_IMAGE) {
            covered = region;
            break;
        }
        double offsetX = 0, offsetY = 0;
        cairo_surface_get_device_offset(group.surface, &offsetX, &offsetY);
        const int left = static_cast<int>(std::floor(-offsetX)), top = static_cast<int>(std::floor(-offsetY));
        const int right = static_cast<int>(std::ceil(cairo_image_surface_get_width(group.surface) - offsetX));
        const int bottom = static_cast<int>(std::ceil(cairo_image_surface_get_height(group.surface) - offsetY));
        covered = covered.united(DeviceBox { left, top, right - left, bottom - top }.intersected(region));
    }
    if (covered.empty())
        return m_canvas.surface();
    m_keptPixels = PixelBuffer(covered.width, covered.height);
    const PixelView canvas = m_canvas.pixels(), kept = m_keptPixels.view();
    for (int y = 0; y < covered.height; ++y)
        std::copy_n(canvas.row(covered.y + y) + covered.x, covered.width, kept.row(y));
    m_kept = covered;
    CairoContext cr = makeContext(m_canvas.surface());
    cairo_rectangle(cr.get(), covered.x, covered.y, covered.width, covered.height);
    cairo_clip(cr.get());
    for (const OpenGroup& group : m_groups) {
        cairo_surface_flush(group.surface);
        cairo_set_source_surface(cr.get(), group.surface, 0, 0);
        cairo_paint_with_alpha(cr.get(), group.alpha);
    }
    cr.reset();
    cairo_surface_flush(m_canvas.surface());
    return m_canvas.surface();
}

void LayerRenderer::restoreCanvas()
{
    if (m_kept.empty())
        return;
    cairo_surface_flush(m_canvas.surface());
    const PixelView canvas = m_canvas.pixels(), kept = m_keptPixels.view();
    for (int y = 0; y < m_kept.height; ++y)
        std::copy_n(kept.row(y), m_kept.width, canvas.row(m_kept.y + y) + m_kept.x);
    m_canvas.markDirty();
    m_kept = {};
}

} // namespace sim
