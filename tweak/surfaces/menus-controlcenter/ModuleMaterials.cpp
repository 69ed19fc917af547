#include "tweak/surfaces/menus-controlcenter/ModuleMaterials.h"

#include "tweak/effects/MaterialTuning.h"

namespace lumiqa {

// Both groups retune alike, after the host has configured the layer from the interpolator.
template<HookGroup Group>
void materialLayerConfigure(id self, SEL _cmd, id interpolator)
{
    origMaterialLayerConfigure<Group>(self, _cmd, interpolator);
    retuneRecipeSettings(self, interpolator);
}

// Set again on every layout pass, so the inner shadow's path follows the layer's size.
template<HookGroup Group>
void materialLayerLayoutSublayers(id self, SEL _cmd)
{
    origMaterialLayerLayoutSublayers<Group>(self, _cmd);
    decorateModuleMaterial(self, Group);
}

template void materialLayerConfigure<HookGroup::SpringBoard>(id, SEL, id);
template void materialLayerConfigure<HookGroup::SettingsApp>(id, SEL, id);
template void materialLayerLayoutSublayers<HookGroup::SpringBoard>(id, SEL);
template void materialLayerLayoutSublayers<HookGroup::SettingsApp>(id, SEL);

} // namespace lumiqa
