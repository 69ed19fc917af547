/*
 * Adds the fields that only some views have, driven by a table that pairs a class name with an
 * output key and a writer. addViewKindFields runs the writers whose class matches, then adds the
 * controller when the view has one. Some writers are here and the others come from the control,
 * menu and page dumps. To support another kind of view, add a row with a key no other row or base
 * view field uses, since a repeated key replaces the earlier value.
 */
#include "sim/dump/ViewKindDump.h"

#include "sim/dump/ControlDump.h"
#include "sim/dump/DumpValues.h"
#include "sim/dump/MenuDump.h"
#include "sim/dump/PageDump.h"
#include "sim/tree/ObjectReads.h"

#include "platform/foundation/NSString.h"
#include "platform/materials/MTBaseMaterialSettings.h"
#include "platform/materials/MaterialMessages.h"
#include "platform/runtime/ObjectMessages.h"
#include "platform/toolkit/TextMessages.h"
#include "platform/toolkit/UIFont.h"
#include "platform/toolkit/UIImage.h"
#include "platform/toolkit/ViewMessages.h"

#include <optional>
#include <string>

namespace sim {

namespace {

// A class the process does not have matches nothing, so a row may name a class that exists only in
// some processes.
bool isKind(id object, const char* className)
{
    Class cls = objc_getClass(className);
    return cls && object_isKindOfClass(object, cls);
}

// A field's value; none leaves the field out.
using Written = std::optional<nlohmann::json>;

// The order is top, left, bottom, right, the same as for "safeAreaInsets" in the view's own entry.
nlohmann::json insetsJson(UIEdgeInsets insets) { return { insets.top, insets.left, insets.bottom, insets.right }; }

// How a label sets its text, and the size it measures at its width (so a test can see whether
// the text fits its frame whole).
nlohmann::json labelJson(id label)
{
    id font = fontOf(label);
    // Measuring uses the label's present width, so the result can be set against its bounds: a
    // measured height of 40 in a label 20 high means the text does not fit.
    const double width = boundsOf(label).size.width;
    return {
        { "font",
            { { "name", textJson(send<id()>(font, SEL_("fontName"))) }, { "pointSize", pointSizeOf(font) },
                { "weight", UIFontGetWeight(font) } } },
        { "numberOfLines", numberOfLinesOf(label) },
        { "lineBreakMode", lineBreakModeOf(label) },
        { "textAlignment", textAlignmentOf(label) },
        { "measuredSize", sizeJson(sizeThatFits(label, CGSizeMake(width, 0))) },
    };
}

// Both insets are written because the adjusted one also takes in what the system adds, such as the
// safe area, so the two can differ.
nlohmann::json scrollJson(id view)
{
    return {
        { "contentOffset", pointJson(contentOffsetOf(view)) },
        { "contentSize", sizeJson(send<CGSize()>(view, SEL_("contentSize"))) },
        { "contentInset", insetsJson(send<UIEdgeInsets()>(view, SEL_("contentInset"))) },
        { "adjustedContentInset", insetsJson(adjustedContentInsetOf(view)) },
    };
}

// One row of the table: the class to match, the key to write under and the function that makes the
// value.
struct ViewKind {
    const char* className;
    const char* field;
    // A plain function pointer, so a lambda in the table must capture nothing, and what it needs
    // has to come through the two parameters.
    Written (*write)(id view, DumpIds& ids);
};

// A view of a class gets the fields of each row its class is a kind of, in this order.
const ViewKind kViewKinds[] = {
    { "MTMaterialView", "material", [](id view, DumpIds&) -> Written { return materialJson(view); } },
    { "UIImageView", "image", [](id view, DumpIds&) -> Written { return imageJson(imageOf(view)); } },
    { "UILabel", "text", [](id view, DumpIds&) -> Written { return textJson(labelTextOf(view)); } },
    { "UILabel", "label", [](id view, DumpIds&) -> Written { return labelJson(view); } },
    { "UIScrollView", "scroll", [](id view, DumpIds&) -> Written { return scrollJson(view); } },
    { "UITableView", "table", [](id view, DumpIds& ids) -> Written { return tableJson(view, ids); } },
    { "UITextField", "textField", [](id view, DumpIds&) -> Written { return textFieldJson(view); } },
    { "UIStepper", "stepper", [](id view, DumpIds&) -> Written { return stepperJson(view); } },
    // A UISwitch, or any control with an on state (the pane draws its own switch).
    { "UIControl", "switch",
        [](id view, DumpIds&) -> Written {
            // Most controls have no on state. For those the field is left out, so "switch" appears
            // only on a control that answers `isOn`.
            if (!respondsTo(view, SEL_("isOn")))
                return std::nullopt;
            return switchJson(view);
        } },
    { "UIVisualEffectView", "visualEffect", [](id view, DumpIds&) -> Written { return visualEffectJson(view); } },
    { "UIButton", "menu", buttonMenuJson },
    { "_UIContextMenuListView", "contextMenu", contextMenuListJson },
};

} // namespace

void addViewKindFields(nlohmann::json& out, id view, DumpIds& ids)
{
    // The loop does not stop at the first match. A UITableView is also a UIScrollView, so it gets
    // both "scroll" and "table".
    for (const ViewKind& kind : kViewKinds) {
        if (!isKind(view, kind.className))
            continue;
        // This tests whether there is a value at all, not whether it is null. An image view
        // without an image gives a JSON null, which is written as "image": null, while a button
        // without a menu gives nullopt and gets no "menu" key.
        if (std::optional<nlohmann::json> written = kind.write(view, ids))
            out[kind.field] = std::move(*written);
    }
    if (id controller = controllerOfView(view))
        out["controller"] = controllerJson(controller, ids);
}

// Writes the view's own material properties first, then the settings found through its layer.
nlohmann::json materialJson(id view)
{
    nlohmann::json out {
        { "recipe", recipeOf(view) },
        { "recipeName", textJson(recipeNameOf(view)) },
        { "recipeDynamic", isRecipeDynamic(view) },
        { "inPlaceFilteringEnabled", isInPlaceFilteringEnabled(view) },
        { "weighting", weightingOf(view) },
        { "groupName", textJson(groupNameOf(view)) },
        { "groupNameBase", textJson(groupNameBaseOf(view)) },
    };
    // The settings as the host reaches them: layer -> interpolator -> final settings -> base.
    id layer = layerOf(view);
    // A layer that does not answer the message gives no interpolator, and the chain below starts
    // from null.
    id interpolator = respondsTo(layer, SEL_("settingsInterpolator")) ? settingsInterpolatorOf(layer) : nullptr;
    id base = baseMaterialSettingsOf(finalSettingsOf(interpolator));
    // Starts as an empty object, so a material with no readable settings shows {} and not null.
    nlohmann::json settings = nlohmann::json::object();
    for (const std::string& key : device::materialSettingKeys()) {
        // The key list decides what is asked for. A setting without a value is left out, so a
        // missing key means there was none and not that it was zero.
        if (id value = send<id(id)>(base, SEL_("valueForKey:"), NSStr(key)))
            settings[key] = valueJson(value);
    }
    out["settings"] = std::move(settings);
    return out;
}

namespace {

// Takes a view of the text and copies it into a string of its own, so the JSON does not depend on
// the image's storage.
nlohmann::json textOrNull(std::string_view text)
{
    return text.empty() ? nlohmann::json(nullptr) : nlohmann::json(std::string(text));
}

} // namespace

// Null stands for no image. For a real image "symbol" and "file" are present even when null, which
// shows where it came from, if that is known.
nlohmann::json imageJson(id image)
{
    if (!image)
        return nullptr;
    nlohmann::json out {
        { "size", sizeJson(send<CGSize()>(image, SEL_("size"))) },
        { "scale", scaleOf(image) },
        { "renderingMode", send<long()>(image, SEL_("renderingMode")) },
        { "symbol", textOrNull(UIImageSymbolName(image)) },
        { "file", textOrNull(UIImageFilePath(image)) },
    };
    // The key appears only for an image that carries a tint, so an untinted image is not mistaken
    // for one tinted with a transparent colour.
    if (id tint = UIImageTintColor(image))
        out["tintColor"] = colourJson(tint);
    return out;
}

} // namespace sim
