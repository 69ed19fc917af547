#include "tweak/effects/MaterialRetune.h"

#include "platform/toolkit/LayerMessages.h"
#include "platform/toolkit/ViewMessages.h"

namespace lumiqa {

void applyRetuneStep(id materialView, const RetuneStep& step)
{
    const bool flag = step.value != 0;
    switch (step.setter) {
    case RetuneSetter::InPlaceFiltering:
        send<void(bool)>(materialView, SEL_("setInPlaceFilteringEnabled:"), flag);
        break;
    case RetuneSetter::RecipeDynamic: send<void(bool)>(materialView, SEL_("setRecipeDynamic:"), flag); break;
    case RetuneSetter::Recipe: send<void(long)>(materialView, SEL_("setRecipe:"), static_cast<long>(step.value)); break;
    case RetuneSetter::Weighting: send<void(double)>(materialView, SEL_("setWeighting:"), step.value); break;
    case RetuneSetter::GroupName: send<void(id)>(materialView, SEL_("setGroupName:"), nullptr); break;
    case RetuneSetter::GroupNameBase: send<void(id)>(materialView, SEL_("setGroupNameBase:"), nullptr); break;
    case RetuneSetter::ClipsToBounds: setClipsToBounds(materialView, flag); break;
    case RetuneSetter::LayerMasks: setMasksToBounds(layerOf(materialView), flag); break;
    }
}

} // namespace lumiqa
