#include "sim/render/TextPainter.h"

#include "sim/render/LayerStyle.h"

#include "platform/foundation/NSAttributedString.h"
#include "platform/foundation/NSRange.h"
#include "platform/foundation/NSString.h"
#include "platform/toolkit/UIFont.h"
#include "platform/toolkit/UILabel.h"

#include <pango/pangocairo.h>

#include <algorithm>
#include <cstdlib>
#include <memory>
#include <string>

namespace sim {

namespace {

constexpr const char* kSystemFontFace = "DejaVu Sans";

struct PangoDeleter {
    void operator()(PangoLayout* layout) const { g_object_unref(layout); }
    void operator()(PangoAttrList* list) const { pango_attr_list_unref(list); }
    void operator()(PangoFontDescription* font) const { pango_font_description_free(font); }
};
template<typename T>
using PangoPtr = std::unique_ptr<T, PangoDeleter>;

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

PangoPtr<PangoFontDescription> describe(id font)
{
    PangoPtr<PangoFontDescription> description(pango_font_description_new());
    std::string family(NSStringView(send<id()>(font, SEL_("familyName"))));
    if (family.empty() || family.starts_with(kSystemFontFamily))
        family = kSystemFontFace;
    pango_font_description_set_family(description.get(), family.c_str());
    const double size = std::max(send<double()>(font, SEL_("pointSize")), 1.0);
    pango_font_description_set_absolute_size(description.get(), size * PANGO_SCALE);
    pango_font_description_set_weight(description.get(), pangoWeight(UIFontGetWeight(font)));
    return description;
}

guint16 channel16(double value) { return static_cast<guint16>(std::clamp(value, 0.0, 1.0) * 65535 + 0.5); }

void addAttribute(PangoAttrList* list, PangoAttribute* attribute, NSRange range)
{
    attribute->start_index = static_cast<guint>(range.location);
    attribute->end_index = static_cast<guint>(NSMaxRange(range));
    pango_attr_list_insert(list, attribute);
}

// One attribute list entry per run: its font and its colour (the label's where it has none).
PangoPtr<PangoAttrList> attributesOf(id attributed, id label, unsigned long length)
{
    PangoPtr<PangoAttrList> list(pango_attr_list_new());
    id labelFont = send<id()>(label, SEL_("font"));
    id labelColour = send<id()>(label, SEL_("textColor"));
    for (unsigned long at = 0; at < length;) {
        NSRange run {};
        id attributes
            = send<id(unsigned long, NSRange*)>(attributed, SEL_("attributesAtIndex:effectiveRange:"), at, &run);
        if (run.length == 0 || run.location > at)
            run = NSMakeRange(at, length - at);
        run.length = std::min(run.length, length - run.location);
        id font = send<id(id)>(attributes, SEL_("objectForKey:"), NSFontAttributeName());
        id colour = send<id(id)>(attributes, SEL_("objectForKey:"), NSForegroundColorAttributeName());
        PangoPtr<PangoFontDescription> description = describe(font ? font : labelFont);
        addAttribute(list.get(), pango_attr_font_desc_new(description.get()), run);
        const Rgba rgba = colourOf(colour ? colour : labelColour).value_or(Rgba { 0, 0, 0, 1 });
        addAttribute(
            list.get(), pango_attr_foreground_new(channel16(rgba[0]), channel16(rgba[1]), channel16(rgba[2])), run);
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

// One Pango context for every label of the process (drawing is on the main thread only), so
// the fonts it has loaded are found again at the next label; brought up to date with each
// context's transformation before use.
PangoContext* sharedContextFor(cairo_t* cr)
{
    if (!sharedContext) {
        sharedContext = pango_font_map_create_context(pango_cairo_font_map_get_default());
        cairo_font_options_t* options = cairo_font_options_create();
        // Unhinted metrics, so a label lays out the same at every scale.
        cairo_font_options_set_hint_metrics(options, CAIRO_HINT_METRICS_OFF);
        cairo_font_options_set_hint_style(options, CAIRO_HINT_STYLE_NONE);
        pango_cairo_context_set_font_options(sharedContext, options);
        cairo_font_options_destroy(options);
        std::atexit(releaseFonts);
    }
    pango_cairo_update_context(cr, sharedContext);
    return sharedContext;
}

PangoAlignment alignmentOf(long alignment)
{
    switch (alignment) {
    case NSTextAlignmentCenter: return PANGO_ALIGN_CENTER;
    case NSTextAlignmentRight: return PANGO_ALIGN_RIGHT;
    default: return PANGO_ALIGN_LEFT;
    }
}

// How much a one-line label's text is narrowed (1: not at all): by the drawn face's natural
// width over the label's when the toolkit's own measure of the text fits the label, so that
// what layout made room for is not cut short.
double condensingFor(PangoLayout* layout, id label, CGRect bounds)
{
    constexpr double kSlack = 0.5; // points of rounding in the toolkit's sizes
    pango_layout_set_width(layout, -1);
    int natural = 0, height = 0;
    pango_layout_get_size(layout, &natural, &height);
    const double drawnWidth = static_cast<double>(natural) / PANGO_SCALE;
    if (drawnWidth <= bounds.size.width)
        return 1;
    const CGSize measured = send<CGSize(CGSize)>(label, SEL_("sizeThatFits:"), bounds.size);
    return measured.width <= bounds.size.width + kSlack ? bounds.size.width / drawnWidth : 1;
}

} // namespace

void paintLabel(cairo_t* cr, id label, CGRect bounds)
{
    id attributed = send<id()>(label, SEL_("attributedText"));
    const std::string_view text = NSStringView(send<id()>(attributed, SEL_("string")));
    if (text.empty() || !(bounds.size.width > 0))
        return;

    PangoPtr<PangoLayout> layout(pango_layout_new(sharedContextFor(cr)));
    pango_layout_set_text(layout.get(), text.data(), static_cast<int>(text.size()));
    PangoPtr<PangoAttrList> attributes = attributesOf(attributed, label, text.size());
    pango_layout_set_attributes(layout.get(), attributes.get());
    PangoPtr<PangoFontDescription> base = describe(send<id()>(label, SEL_("font")));
    pango_layout_set_font_description(layout.get(), base.get());

    const long alignment = send<long()>(label, SEL_("textAlignment"));
    pango_layout_set_alignment(layout.get(), alignmentOf(alignment));
    pango_layout_set_justify(layout.get(), alignment == NSTextAlignmentJustified);
    const long lines = send<long()>(label, SEL_("numberOfLines"));
    // The toolkit sizes labels with its own metric; a line that fits by it is drawn whole,
    // condensed to the label's width where the drawn face runs wider, as the device shows it.
    const double condensed = lines == 1 ? condensingFor(layout.get(), label, bounds) : 1;
    pango_layout_set_width(layout.get(), static_cast<int>(bounds.size.width / condensed * PANGO_SCALE));
    pango_layout_set_wrap(layout.get(), PANGO_WRAP_WORD_CHAR);
    if (lines > 0) {
        // A negative height counts lines; one line keeps line breaks from starting more.
        pango_layout_set_ellipsize(layout.get(), PANGO_ELLIPSIZE_END);
        pango_layout_set_height(layout.get(), -static_cast<int>(std::min(lines, 10000L)));
        pango_layout_set_single_paragraph_mode(layout.get(), lines == 1);
    }

    int width = 0, height = 0;
    pango_layout_get_size(layout.get(), &width, &height);
    const double textHeight = static_cast<double>(height) / PANGO_SCALE;
    cairo_save(cr);
    cairo_move_to(cr, bounds.origin.x, bounds.origin.y + (bounds.size.height - textHeight) / 2);
    cairo_scale(cr, condensed, 1);
    pango_cairo_show_layout(cr, layout.get());
    cairo_restore(cr);
}

} // namespace sim
