#pragma once
// The outline of one system symbol, in a unit box (0..1 on both axes, y growing down):
// stroked polylines, filled discs and filled polygons. Our own simple shapes, read from the
// symbol catalogue; the rasteriser turns them into pixels at any size.
#include "platform/foundation/Geometry.h"

#include <vector>

namespace toolkit {

struct SymbolDisc {
    CGPoint centre;
    double radius { 0 };
};

struct SymbolGlyph {
    std::vector<std::vector<CGPoint>> strokes; // open polylines drawn with the symbol's weight
    std::vector<SymbolDisc> discs;
    std::vector<std::vector<CGPoint>> fills; // closed polygons, filled by the even-odd rule
};

} // namespace toolkit
