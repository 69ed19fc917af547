/*
 * Lays out a label's text for the bounds given and shows it with Pango, drawing nothing when the
 * width is not above zero or there is no layout.
 */
#include "sim/render/TextPainter.h"

#include "platform/toolkit/TextLayout.h"
#include "platform/toolkit/TextMessages.h"

#include <pango/pangocairo.h>

namespace sim {

void paintLabel(cairo_t* cr, id label, CGRect bounds)
{
    if (!(bounds.size.width > 0))
        return;
    const device::TextLayout layout = device::layoutLabelText(label, bounds.size.width, bounds.size.height);
    if (!layout)
        return;
    const CGSize text = device::textLayoutSize(layout.get(), numberOfLinesOf(label));
    cairo_save(cr);
    const long mode = lineBreakModeOf(label);
    if (mode == NSLineBreakByClipping || mode == NSLineBreakByWordWrapping || mode == NSLineBreakByCharWrapping) {
        cairo_rectangle(cr, bounds.origin.x, bounds.origin.y, bounds.size.width, bounds.size.height);
        cairo_clip(cr);
    }
    // Text 20 high in bounds 22 high starts 1 point down; text taller than the bounds starts at
    // their top, so its first lines are the ones kept.
    const double top = text.height <= bounds.size.height ? (bounds.size.height - text.height) / 2 : 0;
    cairo_move_to(cr, bounds.origin.x, bounds.origin.y + top);
    pango_cairo_show_layout(cr, layout.get());
    cairo_restore(cr);
}

} // namespace sim
