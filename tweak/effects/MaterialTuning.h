#pragma once
// Material tuning: clearer glass for three host material recipes, and the look of module
// materials. The host calls both on its material layers; the surfaces that replace those
// methods (module materials) decide when.
#include "tweak/core/HookGroup.h"

#include "platform/runtime/Object.h"

namespace lumiqa {

// Writes the retuned values of the layer's recipe ("modules", "modulesBackground",
// "modulesBackgroundSheer") into the base material settings that the host has just configured
// from `interpolator`. Any other recipe, or settings that take no key-value setting: nothing.
void retuneRecipeSettings(id layer, id interpolator);

// The module-material look on the layer itself, when its recipe is one the group decorates:
// in the Settings app the prism sheen first, then the inner shadow and the hairline border.
void decorateModuleMaterial(id layer, HookGroup group);

} // namespace lumiqa
