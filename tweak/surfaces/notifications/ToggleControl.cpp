#include "tweak/surfaces/notifications/ToggleControl.h"

#include "tweak/core/HostToolkit.h"
#include "tweak/core/Settings.h"
#include "tweak/effects/MaterialRetune.h"

namespace lumiqa {

namespace {

// Neither the dynamic recipe nor the view's clipping is retuned here: the host's stay.
constexpr RetuneStep kToggleBackground[] = {
    inPlaceFiltering(true),
    weighting(0.25),
    clearGroupName(),
    clearGroupNameBase(),
    recipe(kClearGlassRecipe),
    layerMasksToBounds(true),
};

} // namespace

void toggleControlDidMoveToWindow(id self, SEL _cmd)
{
    origToggleControlDidMoveToWindow(self, _cmd);
    if (!tweakSettings.notificationEffects)
        return;
    retuneMaterialView([self] { return send<id()>(self, SEL_("_backgroundMaterialView")); }, kToggleBackground);
}

void toggleControlLayoutSubviews(id self, SEL _cmd)
{
    origToggleControlLayoutSubviews(self, _cmd);
    if (!tweakSettings.notificationEffects)
        return;
    // Repeated on each pass, so filters put back by the host's layout are taken off again.
    removeLayerFilters(send<id()>(self, SEL_("_glyphView")));
    removeLayerFilters(send<id()>(self, SEL_("_titleLabel")));
}

} // namespace lumiqa
