/*
 * Fills layer outlines and border rings, through a kept alpha mask where one applies and as a
 * Cairo path otherwise. Both fill overloads lead to fillWith, which asks coverageOf for a mask and
 * its device position; coverageOf builds a key from the shape and the context's matrix, and
 * entryFor finds or draws the mask. Entries in m_entries are stamped with the frame that last used
 * them, which finishFrame goes by.
 */
#include "sim/render/ShapeMasks.h"

#include "sim/render/DrawingThreads.h"

#include <cmath>

namespace sim {

void appendShapeOrRing(cairo_t* cr, const LayerShape& shape, double ring)
{
    appendLayerShape(cr, shape);
    if (!(ring > 0))
        return;
    // Both outlines run the same way round, so the middle stays open under the even-odd rule,
    // which the callers set before filling. A ring 5 wide on a shape 10 wide leaves an inner width
    // of 0: no inner outline is added and the whole shape is filled.
    if (const LayerShape inner = insetShape(shape, ring); !isEmptyShape(inner))
        appendLayerShape(cr, inner);
}

void ShapeMasks::fill(cairo_t* cr, const LayerShape& shape, double ring) { fillWith(cr, shape, ring, nullptr); }

void ShapeMasks::fill(cairo_t* cr, const LayerShape& shape, const MaskSource& image) { fillWith(cr, shape, 0, &image); }

void ShapeMasks::fillWith(cairo_t* cr, const LayerShape& shape, double ring, const MaskSource* image)
{
    if (isEmptyShape(shape))
        return;
    if (image) { // Cairo's source too, for the paths below that leave the painting to Cairo
        cairo_matrix_t user;
        cairo_get_matrix(cr, &user);
        // The image is placed in device pixels. Cairo ties a source to the matrix in force when it
        // is set, so putting the user's matrix back does not move it.
        cairo_identity_matrix(cr);
        cairo_set_source_surface(cr, image->image, image->x, image->y);
        cairo_set_matrix(cr, &user);
    }
    const Placed placed = coverageOf(cr, shape, ring);
    if (!placed.coverage) {
        cairo_save(cr);
        cairo_new_path(cr);
        appendShapeOrRing(cr, shape, ring);
        cairo_set_fill_rule(cr, CAIRO_FILL_RULE_EVEN_ODD);
        cairo_fill(cr);
        cairo_restore(cr);
        return;
    }
    MaskSource solid;
    const bool painted = image ? paintThroughMask(cr, *image, *placed.coverage, placed.x, placed.y)
                               : cairo_pattern_get_rgba(cairo_get_source(cr), &solid.colour[0], &solid.colour[1],
                                     &solid.colour[2], &solid.colour[3])
                == CAIRO_STATUS_SUCCESS
            && paintThroughMask(cr, solid, *placed.coverage, placed.x, placed.y);
    if (painted)
        return;
    cairo_save(cr);
    cairo_identity_matrix(cr);
    cairo_mask_surface(cr, placed.coverage->surface(), placed.x, placed.y);
    cairo_restore(cr);
}

void ShapeMasks::finishFrame()
{
    // Masks used in this frame carry m_frame, so the sweep must come before the increment; after
    // it, none would match and all would go.
    std::erase_if(m_entries, [this](const std::unique_ptr<Entry>& entry) { return entry->frame != m_frame; });
    ++m_frame;
}

ShapeMasks::Placed ShapeMasks::coverageOf(cairo_t* cr, const LayerShape& shape, double ring, double largest)
{
    cairo_matrix_t matrix;
    cairo_get_matrix(cr, &matrix);
    const CGRect rect = CGRectStandardize(shape.rect);
    double originX = rect.origin.x, originY = rect.origin.y;
    cairo_user_to_device(cr, &originX, &originY);
    const bool scalesOnly = matrix.xy == 0 && matrix.yx == 0 && matrix.xx > 0 && matrix.yy > 0 && std::isfinite(originX)
        && std::isfinite(originY) && std::abs(originX) < 1e6 && std::abs(originY) < 1e6;
    // Cairo fills rectangles as boxes, fast; and a large outline is seldom drawn twice.
    const bool curved = drawnCornerRadius(shape) > 0 && (shape.maskedCorners & kAllCorners) != 0;
    const bool small = rect.size.width * matrix.xx * rect.size.height * matrix.yy <= largest;
    if (isEmptyShape(shape) || !scalesOnly || !(curved || ring > 0) || !small)
        return {};
    // A shape starting at device x 10.25 gives pixel 10 and phase 0.25, and can share its mask
    // with one at 50.25. Floor keeps the phase from going negative: -0.25 gives pixel -1 and phase
    // 0.75.
    const double pixelX = std::floor(originX), pixelY = std::floor(originY);
    const Key key { rect.size.width, rect.size.height, shape.cornerRadius, ring, matrix.xx, matrix.yy, originX - pixelX,
        originY - pixelY, shape.continuous, shape.maskedCorners };
    const Entry& entry = entryFor(key, shape);
    // The pointer leads into an entry held by unique_ptr, so it survives growth of m_entries, but
    // not the finishFrame that drops the entry.
    return Placed { &entry.coverage, static_cast<int>(pixelX) + entry.left, static_cast<int>(pixelY) + entry.top };
}

const ShapeMasks::Entry& ShapeMasks::entryFor(const Key& key, const LayerShape& shape)
{
    for (const std::unique_ptr<Entry>& entry : m_entries) {
        if (entry->key == key) {
            entry->frame = m_frame;
            return *entry;
        }
    }
    // The shape placed as it lies within its first device pixel, with a pixel to spare round.
    auto entry = std::make_unique<Entry>();
    entry->key = key;
    entry->frame = m_frame;
    entry->left = -1;
    entry->top = -1;
    // A width of 60 at scale 3 and phase 0.25 ends at 180.25, rounded up to 181; the spare pixel
    // on either side makes 183.
    const int width = static_cast<int>(std::ceil(key.phaseX + key.width * key.scaleX)) + 2;
    const int height = static_cast<int>(std::ceil(key.phaseY + key.height * key.scaleY)) + 2;
    entry->coverage = CairoImage::alphaMask(width, height);
    LayerShape placed = shape;
    placed.rect = CGRectMake(0, 0, key.width, key.height);
    // Scanned in bands of rows, one to a drawing thread, each through a surface of its own over
    // the mask's rows (Cairo draws on separate surfaces at once): every pixel's coverage is
    // what one scan of the whole gives.
    const AlphaView mask = entry->coverage.alphas();
    splitWork(height, static_cast<long>(width) * height, 1, [&](int begin, int end) {
        cairo_surface_t* band
            = cairo_image_surface_create_for_data(mask.row(begin), CAIRO_FORMAT_A8, width, end - begin, mask.stride);
        // Brings the mask's row `begin` to the band's first row, so each band draws with the same
        // coordinates.
        cairo_surface_set_device_offset(band, 0, -begin);
        CairoContext cr = makeContext(band);
        cairo_surface_destroy(band); // the context holds it
        cairo_translate(cr.get(), 1 + key.phaseX, 1 + key.phaseY);
        cairo_scale(cr.get(), key.scaleX, key.scaleY);
        appendShapeOrRing(cr.get(), placed, key.ring);
        cairo_set_fill_rule(cr.get(), CAIRO_FILL_RULE_EVEN_ODD);
        cairo_fill(cr.get());
        cr.reset();
    });
    entry->coverage.markDirty();
    m_entries.push_back(std::move(entry));
    return *m_entries.back();
}

} // namespace sim
