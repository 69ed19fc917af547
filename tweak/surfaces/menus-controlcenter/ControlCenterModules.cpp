#include "tweak/surfaces/menus-controlcenter/ControlCenterModules.h"

#include "tweak/core/HostToolkit.h"
#include "tweak/core/ReadField.h"
#include "tweak/effects/PrismBorder.h"
#include "tweak/surfaces/menus-controlcenter/ModuleMaterialSettings.h"

#include "platform/toolkit/LayerMessages.h"
#include "platform/toolkit/ViewMessages.h"

namespace lumiqa {

void roundButtonLayoutSubviews(id self, SEL _cmd)
{
    origRoundButtonLayoutSubviews(self, _cmd);
    setMasksToBounds(layerOf(send<id()>(self, SEL_("normalStateBackgroundView"))), true);
}

// The prism border goes on once however often the host configures; later calls refresh it.
void moduleContainerConfigureMaterialView(id self, SEL _cmd)
{
    origModuleContainerConfigureMaterialView(self, _cmd);
    setClipsToBounds(self, true);
    id material = readField(self, "_moduleMaterialView");
    retuneMaterialView(material, kModuleMaterial);
    applyPrismToLayer(layerOf(material));
}

void continuousSliderLayoutSubviews(id self, SEL _cmd)
{
    origContinuousSliderLayoutSubviews(self, _cmd);
    setClipsToBounds(readField(self, "_backgroundView"), true);
}

} // namespace lumiqa
