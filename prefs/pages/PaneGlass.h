#pragma once
// The look every page of the pane shares: the accent colour, material views of the recipe
// bundle, the glass behind each row and the blurred band across the top of a page.
#include "platform/runtime/Send.h"

namespace lumiqa {

// The pane's accent: red 0, green 0.66, blue 1, opaque.
id paneAccentColor();

// A new autoreleased MTMaterialView of the named recipe of SpringBoardFoundation's recipe
// bundle, at weighting 0.5, laid out by constraints; none when the class is missing.
id paneMaterialView(const char* recipe);

// Pins the four edges of `view` to those of `container` (activated together).
void pinToEdges(id view, id container);

// Gives `cell`, the row at `indexPath` of `page`'s `table`, its glass: a "modules" material
// behind everything in the cell, with the row's group corners (radius 12 on the outer corners
// of its section, square between). A reused cell keeps the glass it was given and only has it
// re-shaped for its new row. With PrismBorder::Remove, the material's "iOS26PrismBorder"
// sublayers are removed as it is made.
enum class PrismBorder { Keep, Remove };
void giveRowGlass(id page, id table, id cell, id indexPath, PrismBorder prismBorder);

// Lays the top blur band over `page`'s view: an "overlayFeatherBlur" material pinned to the
// top, leading and trailing edges, 140 points high. A page gets one band however often it
// appears.
void addTopBlurBand(id page);

// The header label of a page: bold 36-point text in the label colour, standing mostly above
// its header's top edge (bottom 16 points below it, 16 points in), `width` wide and 44 high.
void addHeaderLabel(id header, id text, double width);

} // namespace lumiqa
