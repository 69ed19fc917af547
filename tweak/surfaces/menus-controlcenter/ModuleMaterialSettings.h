#pragma once
// The module material settings: the one look every Control Center material takes, recipe 21
// (the Home smart container's recipe 20), given through the view's own setters in a fixed order.
#include "tweak/effects/MaterialRetune.h"

namespace lumiqa {

inline constexpr RetuneStep kModuleMaterial[] = {
    clipsToBounds(true),
    inPlaceFiltering(false),
    recipeDynamic(true),
    recipe(kClearGlassRecipe),
    clearGroupName(),
    clearGroupNameBase(),
    weighting(0.75),
};

inline constexpr RetuneStep kSmartContainerMaterial[] = {
    clipsToBounds(true),
    inPlaceFiltering(false),
    recipeDynamic(true),
    recipe(kFrostedRecipe),
    clearGroupName(),
    clearGroupNameBase(),
    weighting(0.75),
};

} // namespace lumiqa
