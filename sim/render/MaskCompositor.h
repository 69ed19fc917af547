#pragma once
// Painting through an alpha mask, OVER what a context's target holds, in the renderer's own
// loops (which drawing threads share and which are built for the wider vector units): the
// integer steps of Cairo's image compositing, so the pixels are the ones Cairo would paint.
// Only Cairo's plain case is taken: an image target of renderer pixels, a clip of whole
// pixels, the OVER operator, no transform of the source. Otherwise nothing is painted and the
// caller is told so, to ask Cairo.
#include "sim/render/CairoImage.h"
#include "sim/render/LayerStyle.h"

#include <cairo.h>

namespace sim {

struct MaskSource {
    // One colour (straight, 0..1, as cairo_set_source_rgba takes it), or
    Rgba colour { 0, 0, 0, 0 };
    // an image of renderer pixels whose top-left pixel lies at (x, y) in device space, moved by
    // the surface's own device offset (as a group's surface is placed).
    cairo_surface_t* image { nullptr };
    int x { 0 };
    int y { 0 };
    // Taken at this alpha too, as cairo_paint_with_alpha takes a source: the coverage times the
    // alpha's level.
    double alpha { 1 };
};

// Paints `source` through `mask` (an alpha mask whose top-left pixel lies at (maskX, maskY) in
// device space) into the target of `cr`, within its clip. False when this is not Cairo's plain
// case; nothing is painted then.
bool paintThroughMask(cairo_t* cr, const MaskSource& source, const CairoImage& mask, int maskX, int maskY);

// Paints `colour` through `first` onto a clear group and puts the group through `second` into
// the target of `cr`, as painting into a group and compositing it through a mask would, pixel
// for pixel, without the group. The masks' top-left pixels lie at (firstX, firstY) and
// (secondX, secondY) in device space. False, painting nothing, when this is not Cairo's plain
// case.
bool paintThroughTwoMasks(cairo_t* cr, const Rgba& colour, const CairoImage& first, int firstX, int firstY,
    const CairoImage& second, int secondX, int secondY);

// Writes into `out` (the size of `mask`) each mask pixel times the coverage there, rounded as
// Cairo rounds it: what Cairo paints through `mask` when clipped to the covered outline. The
// coverage's top-left pixel lies at (coverageX, coverageY) of the mask's pixels; outside its
// pixels nothing is covered.
void multiplyMasks(AlphaView out, AlphaView mask, AlphaView coverage, int coverageX, int coverageY);

// Writes into `mask` what filling it opaque and clearing it through `coverage` (placed as in
// multiplyMasks) gives: 255 less the coverage.
void clearThroughCoverage(AlphaView mask, AlphaView coverage, int coverageX, int coverageY);

} // namespace sim
