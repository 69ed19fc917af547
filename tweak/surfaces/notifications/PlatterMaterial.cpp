#include "tweak/surfaces/notifications/PlatterMaterial.h"

#include "platform/toolkit/ViewMessages.h"
#include "tweak/effects/MaterialRetune.h"

namespace lumiqa {

namespace {

constexpr RetuneStep kPlatterMaterial[] = {
    clipsToBounds(true),
    recipe(kClearGlassRecipe),
    weighting(0.5),
    clearGroupName(),
    clearGroupNameBase(),
};

} // namespace

void retunePlatterMaterial(id owner)
{
    retuneMaterialView([owner] { return backgroundViewOf(owner); }, kPlatterMaterial);
}

} // namespace lumiqa
