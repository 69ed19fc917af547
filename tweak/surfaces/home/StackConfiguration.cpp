#include "tweak/surfaces/home/StackConfiguration.h"

#include "tweak/core/ReadField.h"
#include "tweak/effects/MaterialRetune.h"

#include "platform/toolkit/ViewMessages.h"

namespace lumiqa {

namespace {

// The host's frosted recipe, at half strength, for both backgrounds of the screen.
constexpr RetuneStep kStackMaterial[] = {
    inPlaceFiltering(true),
    recipeDynamic(false),
    recipe(kFrostedRecipe),
    weighting(0.5),
    clearGroupName(),
    clearGroupNameBase(),
};

} // namespace

void stackConfigurationSetupBackground(id self, SEL _cmd, id container)
{
    origStackConfigurationSetupBackground(self, _cmd, container);
    retuneMaterialView(readField(self, "_backgroundMaterialView"), kStackMaterial);
}

// A missing filter view does not stop the material's retune.
void stackApertureLayoutSubviews(id self, SEL _cmd)
{
    origStackApertureLayoutSubviews(self, _cmd);
    setHidden(readField(self, "_backgroundFilterView"), true);
    retuneMaterialView(readField(self, "_backgroundMaterialView"), kStackMaterial);
}

} // namespace lumiqa
