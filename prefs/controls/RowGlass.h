#pragma once
// The glass behind a settings row, shared by the pane's pages: a material view of the recipe
// "modules" behind the row's content, rounded to the row's place in its section. The page's
// tableView:cellForRowAtIndexPath: gives each cell it hands out its glass.
#include "platform/runtime/Send.h"

namespace lumiqa {

// The corner radius of the first and last rows of a section, in points.
inline constexpr double kRowCornerRadius = 12;

// A new, autoreleased MTMaterialView (found by name) of the recipe named `recipe` from the
// bundle /System/Library/PrivateFrameworks/SpringBoardFoundation.framework, initial weighting
// 0.5, laid out by constraints (autoresizing-mask translation off).
id makePaneMaterialView(const char* recipe);

// Whether the material's layer keeps the sublayers named "iOS26PrismBorder" that it may bring.
enum class PrismBorders { Kept, Removed };

// Gives `cell` its row glass for row `row` of a section of `rows` rows: a pane material view of
// "modules" (masks to bounds, continuous corners) at index 0 of the cell, its four edges
// pinned to the cell's. The glass is made once per cell and kept with it, so a cell the table
// hands out again keeps one glass, re-shaped for its new place: radius 12 with all four
// corners for a lone row, the top two for the first row, the bottom two for the last, and
// radius 0 between them.
void giveRowGlass(id cell, long row, long rows, PrismBorders borders);

} // namespace lumiqa
