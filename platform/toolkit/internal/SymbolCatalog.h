#pragma once
// The system symbols known to the device: read from the catalogue file
// /System/Library/CoreServices/SymbolCatalog.plist of the device root.
//
// The file is a property list whose "Symbols" dictionary maps each symbol name to its glyph:
//   "Strokes": array of polylines, each a flat array x0, y0, x1, y1, ... (at least 2 points)
//   "Arcs":    array of [cx, cy, r, startDegrees, endDegrees] (0 degrees along +x, angles
//              growing clockwise on screen), stroked like the polylines
//   "Discs":   array of [cx, cy, r], filled
//   "Fills":   array of polygons, each a flat array of at least 3 points, filled
// all in the glyph's unit box. A malformed entry is left out with one log line naming the
// symbol, so that name gives no image; a missing or unreadable file is logged once and then
// the device simply has no symbols.
//
// One catalogue is loaded per process and kept; it is read again only if the device root
// changes (which tests do; a device process sets its root once).
#include "platform/toolkit/internal/SymbolGlyph.h"

#include <map>
#include <string>
#include <string_view>
#include <vector>

namespace toolkit {

inline constexpr const char* kSymbolCatalogPath = "/System/Library/CoreServices/SymbolCatalog.plist";

class SymbolCatalog {
public:
    // The catalogue of the current device root, loaded on first use.
    static const SymbolCatalog& current();

    // The glyph named `name` exactly, or null for a name the catalogue does not list.
    const SymbolGlyph* find(std::string_view name) const;
    // Every name, in byte order.
    std::vector<std::string> names() const;

private:
    void load();

    std::map<std::string, SymbolGlyph, std::less<>> m_glyphs;
};

} // namespace toolkit
