#pragma once
// The media and volume modules of Control Center: their materials on the module material at
// every layout, over whatever the host set in between, and their buttons' backgrounds clipped.
// No switch.
#include "platform/substrate/Substrate.h"

namespace lumiqa {

// -[MRUControlCenterView layoutSubviews]: the host's materialView takes the module material.
void mediaModuleLayoutSubviews(id self, SEL _cmd);
inline SavedImp<void()> origMediaModuleLayoutSubviews;

// -[MRUContinuousSliderView layoutSubviews]: the host's materialView takes the module material.
void mediaSliderLayoutSubviews(id self, SEL _cmd);
inline SavedImp<void()> origMediaSliderLayoutSubviews;

// -[MediaControlsVolumeSliderView layoutSubviews]: field _materialView takes the module material.
void volumeSliderLayoutSubviews(id self, SEL _cmd);
inline SavedImp<void()> origVolumeSliderLayoutSubviews;

// -[MediaControlsExpandableButton layoutSubviews]: field _backgroundView clips to bounds.
void expandableButtonLayoutSubviews(id self, SEL _cmd);
inline SavedImp<void()> origExpandableButtonLayoutSubviews;

// -[MRUControlCenterButton layoutSubviews]: field _backgroundView clips to bounds.
void mediaButtonLayoutSubviews(id self, SEL _cmd);
inline SavedImp<void()> origMediaButtonLayoutSubviews;

} // namespace lumiqa
