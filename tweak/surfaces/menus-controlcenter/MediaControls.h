#pragma once
// The media and volume modules of Control Center.
// Each function answers one hook-group row's MethodHook: the replacement and its saved slot,
// both private to the .cpp. HookGroups.cpp puts them in the group tables.
#include "tweak/core/HookTable.h"

// -[MRUControlCenterView layoutSubviews], SpringBoardGroup
MethodHook mediaModuleLayoutSubviewsHook();
// -[MRUContinuousSliderView layoutSubviews], SpringBoardGroup
MethodHook mediaSliderLayoutSubviewsHook();
// -[MediaControlsVolumeSliderView layoutSubviews], SpringBoardGroup
MethodHook volumeSliderLayoutSubviewsHook();
// -[MediaControlsExpandableButton layoutSubviews], SpringBoardGroup
MethodHook expandableButtonLayoutSubviewsHook();
// -[MRUControlCenterButton layoutSubviews], SpringBoardGroup
MethodHook mediaButtonLayoutSubviewsHook();
