#pragma once
// Control Center modules: round buttons, module containers and sliders. Not restyled yet:
// their rows pass through to the host.
#include "platform/substrate/Substrate.h"

namespace lumiqa {

inline SavedImp<void()> origRoundButtonLayoutSubviews;            // -[CCUIRoundButton layoutSubviews]
inline SavedImp<void()> origModuleContainerConfigureMaterialView; // -[CCUIContentModuleContentContainerView
                                                                  //   _configureModuleMaterialViewIfNecessary]
inline SavedImp<void()> origContinuousSliderLayoutSubviews;       // -[CCUIContinuousSliderView layoutSubviews]

} // namespace lumiqa
