/*
 * Reads a layer's current drawing values into a plain struct, going through messages so that
 * replaced methods and values written by hooks are reflected.
 */
#include "platform/materials/MaterialSettings.h"

#include "platform/foundation/CollectionMessages.h"
#include "platform/foundation/NSNumber.h"
#include "platform/foundation/NSString.h"
#include "platform/materials/MTMaterialLayer.h"
#include "platform/materials/MaterialMessages.h"
#include "platform/toolkit/ColorMessages.h"

namespace device {

namespace {

double numberFor(id base, const char* key)
{
    return doubleValueOf(send<id(id)>(base, SEL_("valueForKey:"), NSStr(key)));
}

} // namespace

std::optional<MaterialSettings> materialSettingsOf(id layer)
{
    if (!object_isKindOfClass(layer, MTMaterialLayerClass()))
        return std::nullopt;
    // Each step makes its object if it is absent, so a layer that was never configured reads as
    // the clear material, with saturation 1.
    id base = baseMaterialSettingsOf(finalSettingsOf(settingsInterpolatorOf(layer)));

    MaterialSettings settings;
    settings.blurRadius = numberFor(base, "blurRadius");
    settings.zoom = numberFor(base, "zoom");
    settings.saturation = numberFor(base, "saturation");
    settings.brightness = numberFor(base, "brightness");
    settings.luminanceAmount = numberFor(base, "luminanceAmount");
    settings.blurInputQuality
        = std::string(NSStringView(send<id(id)>(base, SEL_("valueForKey:"), NSStr("blurInputQuality"))));
    id tint = send<id(id)>(base, SEL_("valueForKey:"), NSStr("tintColor"));
    double* rgba = settings.tint.data();
    // The four components are written in place; if the tint gives none, all are reset to 0, a
    // fully transparent colour.
    if (!getRGBA(tint, rgba, rgba + 1, rgba + 2, rgba + 3))
        settings.tint = { 0, 0, 0, 0 };
    // The weighting lives on the layer, not among the keyed settings.
    settings.weighting = weightingOf(layer);
    return settings;
}

} // namespace device
