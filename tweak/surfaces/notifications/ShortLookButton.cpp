#include "tweak/surfaces/notifications/ShortLookButton.h"

#include "tweak/core/HostToolkit.h"
#include "tweak/core/ReadField.h"
#include "tweak/core/Settings.h"
#include "tweak/effects/MaterialRetune.h"

namespace lumiqa {

namespace {

constexpr RetuneStep kShortLookBackground[] = {
    inPlaceFiltering(true),
    recipeDynamic(false),
    recipe(kClearGlassRecipe),
    weighting(0.5),
    clearGroupName(),
    clearGroupNameBase(),
    clipsToBounds(true),
};

} // namespace

void shortLookButtonConfigureBackground(id self, SEL _cmd)
{
    origShortLookButtonConfigureBackground(self, _cmd);
    if (!tweakSettings.widgetEffects)
        return;
    id background = readField(self, "_backgroundView");
    retuneMaterialView(background, kShortLookBackground);
    // Comes last, so filters present on the layer once the setters have run are removed too.
    removeLayerFilters(background);
}

} // namespace lumiqa
