#pragma once
// The Home module of Control Center: the accessory tile's off-state material on the module
// material each time the host makes it, the smart container's on the frosted variant (recipe 20)
// at every layout. No switch.
#include "platform/substrate/Substrate.h"

namespace lumiqa {

// -[HUGridCellBackgroundView _createOffCCMaterialViewIfNecessary]: field _ccOffMaterialView
// takes the module material.
void gridCellCreateOffMaterialView(id self, SEL _cmd);
inline SavedImp<void()> origGridCellCreateOffMaterialView;

// -[HUCCSmartContainerView layoutSubviews]: the host's animationView takes the module material
// with recipe 20.
void smartContainerLayoutSubviews(id self, SEL _cmd);
inline SavedImp<void()> origSmartContainerLayoutSubviews;

} // namespace lumiqa
