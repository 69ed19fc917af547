#include "tweak/surfaces/home/HomeScreenOverlay.h"

#include "platform/toolkit/ViewMessages.h"
#include "tweak/core/Settings.h"
#include "tweak/effects/MaterialRetune.h"

namespace lumiqa {

namespace {

// Weighting and clipping stay as the host set them.
constexpr RetuneStep kOverlayBackground[] = {
    inPlaceFiltering(true),
    recipeDynamic(false),
    recipe(kFrostedRecipe),
    clearGroupName(),
    clearGroupNameBase(),
};

} // namespace

void homeScreenOverlayUpdateBackgroundView(id self, SEL _cmd)
{
    origHomeScreenOverlayUpdateBackgroundView(self, _cmd);
    if (!tweakSettings.widgetEffects && !tweakSettings.libraryEffects)
        return;
    retuneMaterialView([self] { return backgroundViewOf(self); }, kOverlayBackground);
}

} // namespace lumiqa
