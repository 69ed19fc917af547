#include "tweak/effects/MaterialRetune.h"

#include "platform/materials/MaterialMessages.h"
#include "platform/toolkit/LayerMessages.h"
#include "platform/toolkit/ViewMessages.h"

namespace lumiqa {

void applyRetuneStep(id materialView, const RetuneStep& step)
{
    const bool flag = step.value != 0;
    switch (step.setter) {
    case RetuneSetter::InPlaceFiltering: setInPlaceFilteringEnabled(materialView, flag); break;
    case RetuneSetter::RecipeDynamic: setRecipeDynamic(materialView, flag); break;
    case RetuneSetter::Recipe: setRecipe(materialView, static_cast<long>(step.value)); break;
    case RetuneSetter::Weighting: setWeighting(materialView, step.value); break;
    case RetuneSetter::GroupName: setGroupName(materialView, nullptr); break;
    case RetuneSetter::GroupNameBase: setGroupNameBase(materialView, nullptr); break;
    case RetuneSetter::ClipsToBounds: setClipsToBounds(materialView, flag); break;
    case RetuneSetter::LayerMasks: setMasksToBounds(layerOf(materialView), flag); break;
    }
}

} // namespace lumiqa
