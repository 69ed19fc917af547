#pragma once
// The look the pane's pages share besides the row glass (prefs/controls/RowGlass.h): the
// accent colour, the blurred band across the top of a page and the page's large header label.
#include "prefs/controls/RowGlass.h"

#include "platform/runtime/Send.h"

namespace lumiqa {

// The pane's accent: red 0, green 0.66, blue 1, opaque.
id paneAccentColor();

// Pins the four edges of `view` to those of `container` (activated together).
void pinToEdges(id view, id container);

// Gives the row `indexPath` of `page`'s `table` its glass, shaped by the number of rows the
// page reports for the row's section.
void giveRowGlassAt(id page, id table, id cell, id indexPath, PrismBorders borders);

// Lays the top blur band over `page`'s view: an "overlayFeatherBlur" material pinned to the
// top, leading and trailing edges, 140 points high. A page gets one band however often it
// appears.
void addTopBlurBand(id page);

// Adds a page's header label to `header`: bold 36-point text in the label colour, standing
// mostly above the header's top edge (bottom 16 points below it, 16 points in), `width` wide
// and 44 high.
void addHeaderLabel(id header, id text, double width);

} // namespace lumiqa
