#pragma once
// Text laid out by Pango, the one text engine of the device: labels measure their text with it
// (sizeThatFits:, intrinsicContentSize) and the renderer draws the same layout, so what layout
// made room for is what is drawn.
//
// A label's layout holds its attributed text as the label answers it (each run in its own font
// and colour, the label's font and textColor where a run names none), its alignment, and its
// lines: numberOfLines (0: as many as the text needs), wrapped at words (or characters, for
// character wrapping) at the given width, the last one that fits ended with "…" where the line
// break mode truncates (head, middle or tail), or cut where it clips. All layouts share one Pango
// context in points (unhinted, so text lays out the same at every scale); the system font is
// set in the DejaVu Sans family, other family names go to fontconfig. Main thread only.
#include "platform/foundation/Geometry.h"
#include "platform/runtime/Send.h"

#include <memory>

// Pango's layout, named as Pango declares it, so that callers need not see Pango's headers.
#ifdef __clang__
#pragma clang diagnostic push
#pragma clang diagnostic ignored "-Wreserved-identifier" // Pango's own name
#endif
using PangoLayout = struct _PangoLayout;
#ifdef __clang__
#pragma clang diagnostic pop
#endif

inline constexpr long NSLineBreakByWordWrapping = 0;
inline constexpr long NSLineBreakByCharWrapping = 1;
inline constexpr long NSLineBreakByClipping = 2;
inline constexpr long NSLineBreakByTruncatingHead = 3;
inline constexpr long NSLineBreakByTruncatingTail = 4;
inline constexpr long NSLineBreakByTruncatingMiddle = 5;

namespace device {

struct PangoLayoutRelease {
    void operator()(PangoLayout* layout) const;
};
using TextLayout = std::unique_ptr<PangoLayout, PangoLayoutRelease>;

// The label's text laid out across `width` points (none above zero: one line per paragraph, as
// wide as it runs) and, when `height` is above zero, no taller than that many points. None for
// a label without text.
TextLayout layoutLabelText(id label, double width, double height = 0);

// The size the layout's first `maxLines` lines take (all for 0), in points, rounded up to whole
// points; none for no layout.
CGSize textLayoutSize(PangoLayout* layout, long maxLines = 0);

} // namespace device
