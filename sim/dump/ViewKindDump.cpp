#include "sim/dump/ViewKindDump.h"

#include "sim/dump/DumpValues.h"

#include "platform/foundation/NSString.h"
#include "platform/materials/MTBaseMaterialSettings.h"
#include "platform/toolkit/UIImage.h"

#include <string>

namespace sim {

namespace {

bool isKind(id object, const char* className)
{
    Class cls = objc_getClass(className);
    return cls && object_isKindOfClass(object, cls);
}

} // namespace

void addViewKindFields(nlohmann::json& out, id view)
{
    if (isKind(view, "MTMaterialView"))
        out["material"] = materialJson(view);
    if (isKind(view, "UIImageView"))
        out["image"] = imageJson(send<id()>(view, SEL_("image")));
    if (isKind(view, "UILabel"))
        out["text"] = textJson(send<id()>(view, SEL_("text")));
}

nlohmann::json materialJson(id view)
{
    nlohmann::json out {
        { "recipe", send<long()>(view, SEL_("recipe")) },
        { "recipeName", textJson(send<id()>(view, SEL_("recipeName"))) },
        { "recipeDynamic", send<bool()>(view, SEL_("recipeDynamic")) },
        { "inPlaceFilteringEnabled", send<bool()>(view, SEL_("isInPlaceFilteringEnabled")) },
        { "weighting", send<double()>(view, SEL_("weighting")) },
        { "groupName", textJson(send<id()>(view, SEL_("groupName"))) },
        { "groupNameBase", textJson(send<id()>(view, SEL_("groupNameBase"))) },
    };
    // The settings as the host reaches them: layer -> interpolator -> final settings -> base.
    id layer = send<id()>(view, SEL_("layer"));
    id interpolator
        = respondsTo(layer, SEL_("settingsInterpolator")) ? send<id()>(layer, SEL_("settingsInterpolator")) : nullptr;
    id base = send<id()>(send<id()>(interpolator, SEL_("finalSettings")), SEL_("baseMaterialSettings"));
    nlohmann::json settings = nlohmann::json::object();
    for (const std::string& key : device::materialSettingKeys()) {
        if (id value = send<id(id)>(base, SEL_("valueForKey:"), NSStr(key)))
            settings[key] = valueJson(value);
    }
    out["settings"] = std::move(settings);
    return out;
}

namespace {

nlohmann::json textOrNull(std::string_view text)
{
    return text.empty() ? nlohmann::json(nullptr) : nlohmann::json(std::string(text));
}

} // namespace

nlohmann::json imageJson(id image)
{
    if (!image)
        return nullptr;
    nlohmann::json out {
        { "size", sizeJson(send<CGSize()>(image, SEL_("size"))) },
        { "scale", send<double()>(image, SEL_("scale")) },
        { "renderingMode", send<long()>(image, SEL_("renderingMode")) },
        { "symbol", textOrNull(UIImageSymbolName(image)) },
        { "file", textOrNull(UIImageFilePath(image)) },
    };
    if (id tint = UIImageTintColor(image))
        out["tintColor"] = colourJson(tint);
    return out;
}

} // namespace sim
