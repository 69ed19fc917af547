#include "tweak/surfaces/home/SearchBackdrop.h"

#include "tweak/core/ReadField.h"
#include "tweak/core/Settings.h"
#include "tweak/effects/MaterialRetune.h"

namespace lumiqa {

namespace {

constexpr RetuneStep kBackdropMaterial[] = {
    inPlaceFiltering(true),
    recipeDynamic(false),
    recipe(kFrostedRecipe),
    weighting(0.5),
    clearGroupName(),
    clearGroupNameBase(),
    clipsToBounds(true),
};

} // namespace

void searchBackdropDidMoveToWindow(id self, SEL _cmd)
{
    origSearchBackdropDidMoveToWindow(self, _cmd);
    // Read at every move: switching it off undoes nothing here, it only leaves later moves to the
    // host.
    if (!tweakSettings.spotlightEffects)
        return;
    retuneMaterialView(readField(self, "_materialView"), kBackdropMaterial);
}

} // namespace lumiqa
