/*
 * Applies one list of steps to the view the owner returns from backgroundView, so every owner
 * passed in gets the same recipe and weighting.
 */
#include "tweak/surfaces/notifications/PlatterMaterial.h"

#include "tweak/effects/MaterialRetune.h"

namespace lumiqa {

namespace {

constexpr RetuneStep kPlatterMaterial[] = {
    clipsToBounds(true),
    recipe(kClearGlassRecipe),
    weighting(0.5),
    clearGroupName,
    clearGroupNameBase,
};

} // namespace

void retunePlatterMaterial(id owner)
{
    retuneMaterialView([owner] { return send<id()>(owner, SEL_("backgroundView")); }, kPlatterMaterial);
}

} // namespace lumiqa
