#pragma once
// Control Center modules: round buttons and sliders with their backgrounds clipped, and module
// tiles on the module material with the prism border. No switch: the group acts whenever it
// is installed.
#include "platform/substrate/Substrate.h"

namespace lumiqa {

// -[CCUIRoundButton layoutSubviews]: the layer of normalStateBackgroundView masks to bounds.
void roundButtonLayoutSubviews(id self, SEL _cmd);
inline SavedImp<void()> origRoundButtonLayoutSubviews;

// -[CCUIContentModuleContentContainerView _configureModuleMaterialViewIfNecessary]: the tile
// clips, its field _moduleMaterialView takes the module material and the prism border.
void moduleContainerConfigureMaterialView(id self, SEL _cmd);
inline SavedImp<void()> origModuleContainerConfigureMaterialView;

// -[CCUIContinuousSliderView layoutSubviews]: field _backgroundView clips to bounds.
void continuousSliderLayoutSubviews(id self, SEL _cmd);
inline SavedImp<void()> origContinuousSliderLayoutSubviews;

} // namespace lumiqa
