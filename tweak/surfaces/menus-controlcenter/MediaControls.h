#pragma once
// The media and volume modules of Control Center. Not restyled yet: their rows pass through to
// the host.
#include "platform/substrate/Substrate.h"

namespace lumiqa {

inline SavedImp<void()> origMediaModuleLayoutSubviews;      // -[MRUControlCenterView layoutSubviews]
inline SavedImp<void()> origMediaSliderLayoutSubviews;      // -[MRUContinuousSliderView layoutSubviews]
inline SavedImp<void()> origVolumeSliderLayoutSubviews;     // -[MediaControlsVolumeSliderView layoutSubviews]
inline SavedImp<void()> origExpandableButtonLayoutSubviews; // -[MediaControlsExpandableButton layoutSubviews]
inline SavedImp<void()> origMediaButtonLayoutSubviews;      // -[MRUControlCenterButton layoutSubviews]

} // namespace lumiqa
