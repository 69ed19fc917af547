#pragma once
// Draws a UILabel's text with Pango: its attributedText as the label answers it (each run in
// its own font and colour, the label's font and textColor where a run names none), laid out
// across the label's bounds with its textAlignment and numberOfLines (1: one line cut short with
// an ellipsis; 0: as many as the text needs), centred vertically as labels are. A single line
// that the toolkit's own text measure (the label's sizeThatFits:) fits into the bounds is never
// cut short: where the drawn face runs wider, the line is condensed to the bounds.
//
// The system font is drawn with the DejaVu Sans family; other family names go to fontconfig,
// which falls back to its default face for names it does not have.
#include "platform/foundation/Geometry.h"
#include "platform/runtime/Send.h"

#include <cairo.h>

namespace sim {

void paintLabel(cairo_t* cr, id label, CGRect bounds);

} // namespace sim
