#pragma once
// Module materials: the host's material layers, retuned when they configure and decorated when
// they lay out. SpringBoard and the Settings app run one body each, with a slot per group.
#include "tweak/core/HookGroup.h"

#include "platform/substrate/Substrate.h"

namespace lumiqa {

// -[MTMaterialLayer _configureIfNecessaryWithSettingsInterpolator:]: no switch.
template<HookGroup Group>
void materialLayerConfigure(id self, SEL _cmd, id interpolator);
template<HookGroup Group>
inline SavedImp<void(id)> origMaterialLayerConfigure;

// -[MTMaterialLayer layoutSublayers]: no switch.
template<HookGroup Group>
void materialLayerLayoutSublayers(id self, SEL _cmd);
template<HookGroup Group>
inline SavedImp<void()> origMaterialLayerLayoutSublayers;

} // namespace lumiqa
