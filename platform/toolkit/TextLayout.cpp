/*
 * Turns a label's attributed text into a Pango layout and measures it. layoutLabelText asks the
 * label for its text and settings by message, builds an attribute list run by run, then sets
 * width, wrapping and ellipsis on a layout made from one shared context. textLayoutSize converts
 * such a layout's Pango units, 1024 to a point, into whole points. The context is made on first
 * use and given back at exit; it is plain global state without a lock.
 */
#include "platform/toolkit/TextLayout.h"

#include "platform/foundation/CollectionMessages.h"
#include "platform/foundation/NSAttributedString.h"
#include "platform/foundation/NSRange.h"
#include "platform/foundation/NSString.h"
#include "platform/toolkit/ColorMessages.h"
#include "platform/toolkit/TextMessages.h"
#include "platform/toolkit/UIFont.h"
#include "platform/toolkit/UILabel.h"

#include <pango/pangocairo.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdlib>
#include <string>

namespace {

constexpr const char* kSystemFontFace = "DejaVu Sans";

struct DescriptionFree {
    void operator()(PangoFontDescription* font) const { pango_font_description_free(font); }
};
// Drops one reference instead of freeing outright, because the layout takes its own reference to
// the list it is given.
struct AttributesFree {
    void operator()(PangoAttrList* list) const { pango_attr_list_unref(list); }
};

// Maps a UIFont weight to a Pango weight by testing bounds in rising order, so the order of the
// tests matters. The three lowest bounds belong to the lighter step and the later ones to the
// heavier: -0.2 gives light, 0 normal, 0.15 medium, 0.3 semibold and 0.4 bold.
PangoWeight pangoWeight(double weight)
{
    if (weight <= -0.7)
        return PANGO_WEIGHT_THIN;
    if (weight <= -0.5)
        return PANGO_WEIGHT_ULTRALIGHT;
    if (weight <= -0.2)
        return PANGO_WEIGHT_LIGHT;
    if (weight < 0.15)
        return PANGO_WEIGHT_NORMAL;
    if (weight < 0.27)
        return PANGO_WEIGHT_MEDIUM;
    if (weight < 0.35)
        return PANGO_WEIGHT_SEMIBOLD;
    if (weight < 0.5)
        return PANGO_WEIGHT_BOLD;
    if (weight < 0.6)
        return PANGO_WEIGHT_ULTRABOLD;
    return PANGO_WEIGHT_HEAVY;
}

std::unique_ptr<PangoFontDescription, DescriptionFree> describe(id font)
{
    std::unique_ptr<PangoFontDescription, DescriptionFree> description(pango_font_description_new());
    std::string family(NSStringView(send<id()>(font, SEL_("familyName"))));
    if (family.empty() || family.starts_with(kSystemFontFamily))
        family = kSystemFontFace;
    pango_font_description_set_family(description.get(), family.c_str());
    // Absolute size takes Pango units with no screen resolution applied, so 17 points become 17 *
    // 1024 = 17408. The floor of 1 keeps a zero or negative size from reaching Pango.
    const double size = std::max(pointSizeOf(font), 1.0);
    pango_font_description_set_absolute_size(description.get(), size * PANGO_SCALE);
    pango_font_description_set_weight(description.get(), pangoWeight(UIFontGetWeight(font)));
    return description;
}

guint16 channel16(double value) { return static_cast<guint16>(std::clamp(value, 0.0, 1.0) * 65535 + 0.5); }

// Pango reads the range as byte offsets with the end exclusive. The list takes over the attribute,
// so the caller must not free it or use it again.
void addAttribute(PangoAttrList* list, PangoAttribute* attribute, NSRange range)
{
    attribute->start_index = static_cast<guint>(range.location);
    attribute->end_index = static_cast<guint>(NSMaxRange(range));
    pango_attr_list_insert(list, attribute);
}

std::array<double, 4> componentsOf(id colour)
{
    std::array<double, 4> c { 0, 0, 0, 1 };
    if (colour)
        getRGBA(colour, &c[0], &c[1], &c[2], &c[3]);
    return c;
}

// One attribute list entry per run: its font and its colour (the label's where it has none).
std::unique_ptr<PangoAttrList, AttributesFree> attributesOf(id attributed, id label, unsigned long length)
{
    std::unique_ptr<PangoAttrList, AttributesFree> list(pango_attr_list_new());
    id labelFont = fontOf(label);
    id labelColour = textColorOf(label);
    // Walks the text run by run: at 4 in a text of length 10, a run {2, 5} ends at 7, and the next
    // lookup starts there.
    for (unsigned long at = 0; at < length;) {
        NSRange run {};
        id attributes
            = send<id(unsigned long, NSRange*)>(attributed, SEL_("attributesAtIndex:effectiveRange:"), at, &run);
        // An empty run would leave the loop in place, so the rest of the text is then taken as one
        // run.
        if (run.length == 0 || run.location > at)
            run = NSMakeRange(at, length - at);
        run.length = std::min(run.length, length - run.location);
        id font = objectForKey(attributes, NSFontAttributeName());
        id colour = objectForKey(attributes, NSForegroundColorAttributeName());
        auto description = describe(font ? font : labelFont);
        addAttribute(list.get(), pango_attr_font_desc_new(description.get()), run);
        const std::array<double, 4> rgba = componentsOf(colour ? colour : labelColour);
        addAttribute(
            list.get(), pango_attr_foreground_new(channel16(rgba[0]), channel16(rgba[1]), channel16(rgba[2])), run);
        // Pango's alpha attribute starts at 1, so a fully clear colour is sent as 1 of 65535,
        // which cannot be seen.
        addAttribute(list.get(), pango_attr_foreground_alpha_new(std::max<guint16>(channel16(rgba[3]), 1)), run);
        at = NSMaxRange(run);
    }
    return list;
}

PangoContext* sharedContext = nullptr;

// Gives back the context and the font map at exit, so the fonts they loaded are not left for
// a leak checker to find. The caches of cairo and fontconfig themselves stay: tearing them
// down while anything still refers to them trips those libraries' own assertions, so the
// sanitizer run is told about them instead (tools/lsan.supp).
void releaseFonts()
{
    g_object_unref(sharedContext);
    sharedContext = nullptr;
    pango_cairo_font_map_set_default(nullptr);
}

PangoContext* context()
{
    if (!sharedContext) {
        sharedContext = pango_font_map_create_context(pango_cairo_font_map_get_default());
        // Hinting and rounding snap glyphs to whole pixels, which would make line widths depend on
        // the drawing scale.
        cairo_font_options_t* options = cairo_font_options_create();
        cairo_font_options_set_hint_metrics(options, CAIRO_HINT_METRICS_OFF);
        cairo_font_options_set_hint_style(options, CAIRO_HINT_STYLE_NONE);
        pango_cairo_context_set_font_options(sharedContext, options);
        cairo_font_options_destroy(options);
        pango_context_set_round_glyph_positions(sharedContext, false);
        std::atexit(releaseFonts);
    }
    return sharedContext;
}

// Justified text falls to left here; layoutLabelText turns justification on with a separate call,
// as Pango keeps it apart from alignment.
PangoAlignment alignmentOf(long alignment)
{
    switch (alignment) {
    case NSTextAlignmentCenter: return PANGO_ALIGN_CENTER;
    case NSTextAlignmentRight: return PANGO_ALIGN_RIGHT;
    default: return PANGO_ALIGN_LEFT;
    }
}

PangoEllipsizeMode ellipsisOf(long lineBreakMode)
{
    switch (lineBreakMode) {
    case NSLineBreakByTruncatingHead: return PANGO_ELLIPSIZE_START;
    case NSLineBreakByTruncatingMiddle: return PANGO_ELLIPSIZE_MIDDLE;
    case NSLineBreakByTruncatingTail: return PANGO_ELLIPSIZE_END;
    default: return PANGO_ELLIPSIZE_NONE;
    }
}

} // namespace

namespace device {

void PangoLayoutRelease::operator()(PangoLayout* layout) const { g_object_unref(layout); }

TextLayout layoutLabelText(id label, double width, double height)
{
    id attributed = send<id()>(label, SEL_("attributedText"));
    const std::string_view text = NSStringView(send<id()>(attributed, SEL_("string")));
    if (text.empty())
        return nullptr;
    TextLayout layout(pango_layout_new(context()));
    pango_layout_set_text(layout.get(), text.data(), static_cast<int>(text.size()));
    // The layout copies the text and the base font and holds its own reference to the attribute
    // list, so the locals here may go at the end.
    auto attributes = attributesOf(attributed, label, text.size());
    pango_layout_set_attributes(layout.get(), attributes.get());
    auto base = describe(fontOf(label));
    pango_layout_set_font_description(layout.get(), base.get());

    const long alignment = textAlignmentOf(label);
    pango_layout_set_alignment(layout.get(), alignmentOf(alignment));
    pango_layout_set_justify(layout.get(), alignment == NSTextAlignmentJustified);
    const long mode = lineBreakModeOf(label);
    const long lines = numberOfLinesOf(label);
    pango_layout_set_wrap(layout.get(), mode == NSLineBreakByCharWrapping ? PANGO_WRAP_CHAR : PANGO_WRAP_WORD_CHAR);
    pango_layout_set_width(layout.get(), width > 0 ? static_cast<int>(width * PANGO_SCALE) : -1);
    // A one-line label keeps to its first line: the device shows no more of it.
    pango_layout_set_single_paragraph_mode(layout.get(), lines == 1);
    // Unlimited lines with unlimited room leave nothing to cut off (Pango would keep one line).
    const PangoEllipsizeMode ellipsis = lines == 0 && height <= 0 ? PANGO_ELLIPSIZE_NONE : ellipsisOf(mode);
    pango_layout_set_ellipsize(layout.get(), ellipsis);
    // Pango heeds a layout's height only while ellipsizing. The line count is capped before it is
    // narrowed to int and negated.
    if (ellipsis != PANGO_ELLIPSIZE_NONE) {
        // A negative height counts lines; a positive one is the room in Pango units.
        if (lines > 0)
            pango_layout_set_height(layout.get(), -static_cast<int>(std::min(lines, 10000L)));
        if (height > 0) {
            const int room = static_cast<int>(height * PANGO_SCALE);
            int counted = 0;
            if (lines > 0) {
                // Measures with the line limit in force and swaps it for the room only when the
                // lines do not fit: three 20-point lines take 61440 units, more than the 51200 of
                // a 50-point room, so the room wins; at 70 points the line limit stays.
                pango_layout_get_size(layout.get(), nullptr, &counted);
                if (counted > room)
                    pango_layout_set_height(layout.get(), room);
            } else {
                pango_layout_set_height(layout.get(), room);
            }
        }
    }
    return layout;
}

CGSize textLayoutSize(PangoLayout* layout, long maxLines)
{
    if (!layout)
        return CGSizeZero;
    PangoRectangle logical {};
    pango_layout_get_extents(layout, nullptr, &logical);
    int width = logical.width;
    int height = logical.height;
    // Lines past the limit that no ellipsis cut off are clipped, and take no room.
    if (maxLines > 0 && pango_layout_get_line_count(layout) > maxLines) {
        width = 0;
        height = 0;
        PangoLayoutIter* iter = pango_layout_get_iter(layout);
        for (long line = 0; line < maxLines; ++line) {
            PangoRectangle extent {};
            pango_layout_iter_get_line_extents(iter, nullptr, &extent);
            width = std::max(width, extent.width);
            // Extents are in layout coordinates, so the bottom of the latest line is the height so
            // far: lines at 0 and 20480, each 20480 high, give 40960, or 40 points.
            height = extent.y + extent.height;
            if (!pango_layout_iter_next_line(iter))
                break;
        }
        pango_layout_iter_free(iter);
    }
    // Rounds up, so 20481 units give 21 points and 20480 give 20; the small amount taken off is
    // far less than one unit and so cannot hide a real excess.
    auto points = [](int units) { return std::ceil(static_cast<double>(units) / PANGO_SCALE - 1e-6); };
    return CGSizeMake(points(width), points(height));
}

} // namespace device
