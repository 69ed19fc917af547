#pragma once
// ShapeMasks keeps the coverage of the outlines (and border rings) it has been asked to fill,
// in device pixels: one alpha mask for each shape, ring width, scale and place within a pixel.
// A screen's icons share one outline, so their backgrounds, the groups put through their
// outlines and their borders are each scanned once and then painted through the mask kept,
// which Cairo does far faster than it scans a curved outline. A renderer keeps its masks from
// one frame to the next; finishFrame() lets go of those the frame just drawn did not use.
#include "sim/render/CairoImage.h"
#include "sim/render/MaskCompositor.h"
#include "sim/render/ShapePath.h"

#include <cairo.h>

#include <memory>
#include <vector>

namespace sim {

class ShapeMasks {
public:
    // Outlines whose box (in device pixels) is larger than this are filled directly.
    static constexpr double kLargestMask = 256 * 1024;
    // The largest coverage kept for what is painted through it however large it is (shadows,
    // materials that are partly see-through): a few screens' worth.
    static constexpr double kLargestPaintedMask = 8 * 1024 * 1024;

    // Paints the context's source through `shape` (user space), as cairo_fill of the shape
    // would; with `ring` > 0 through the ring between the outline and the outline moved `ring`
    // inwards. Rectangles, large outlines and transforms that do more than scale and translate
    // are filled directly.
    void fill(cairo_t* cr, const LayerShape& shape, double ring = 0);
    // The same with `image` (placed as MaskSource says) as the source: it becomes the
    // context's source.
    void fill(cairo_t* cr, const LayerShape& shape, const MaskSource& image);

    // Lets go of the masks the frame since the last call did not use.
    void finishFrame();

    // The coverage of `shape` (user space of `cr`) as the masks keep it, and where its top-left
    // pixel lies in device space; null for the shapes filled directly (see fill), where those
    // larger than `largest` pixels are.
    struct Placed {
        const CairoImage* coverage { nullptr };
        int x { 0 };
        int y { 0 };
    };
    Placed coverageOf(cairo_t* cr, const LayerShape& shape, double ring = 0, double largest = kLargestMask);

private:
    struct Key {
        double width, height, radius, ring, scaleX, scaleY, phaseX, phaseY;
        bool continuous;
        unsigned long corners;
        bool operator==(const Key&) const = default;
    };
    struct Entry {
        Key key;
        CairoImage coverage;
        int left { 0 }; // the mask's top-left pixel from the device pixel the shape starts in
        int top { 0 };
        unsigned long frame { 0 }; // the last frame that used it
    };

    void fillWith(cairo_t* cr, const LayerShape& shape, double ring, const MaskSource* image);
    const Entry& entryFor(const Key& key, const LayerShape& shape);

    std::vector<std::unique_ptr<Entry>> m_entries;
    unsigned long m_frame { 0 };
};

// Adds the shape's outline, or its ring `ring` wide, to the current path.
void appendShapeOrRing(cairo_t* cr, const LayerShape& shape, double ring);

} // namespace sim
