#pragma once
// Module materials: the host's material layers, retuned when they configure and decorated when
// they lay out. SpringBoard and the Settings app run one body each, with a slot per group.
#include "tweak/core/HookGroup.h"

#include "platform/substrate/Substrate.h"

namespace lumiqa {

// -[MTMaterialLayer _configureIfNecessaryWithSettingsInterpolator:]: no switch.
template<HookGroup group>
void materialLayerConfigure(id self, SEL _cmd, id interpolator);
template<HookGroup group>
inline SavedImp<void(id)> origMaterialLayerConfigure;

// -[MTMaterialLayer layoutSublayers]: no switch.
template<HookGroup group>
void materialLayerLayoutSublayers(id self, SEL _cmd);
template<HookGroup group>
inline SavedImp<void()> origMaterialLayerLayoutSublayers;

} // namespace lumiqa
