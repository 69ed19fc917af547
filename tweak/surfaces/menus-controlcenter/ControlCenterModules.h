#pragma once
// Control Center modules: round buttons, module containers and sliders.
// Each function answers one hook-group row's MethodHook: the replacement and its saved slot,
// both private to the .cpp. HookGroups.cpp puts them in the group tables.
#include "tweak/core/HookTable.h"

// -[CCUIRoundButton layoutSubviews], SpringBoardGroup
MethodHook roundButtonLayoutSubviewsHook();
// -[CCUIContentModuleContentContainerView _configureModuleMaterialViewIfNecessary], SpringBoardGroup
MethodHook moduleContainerConfigureMaterialViewHook();
// -[CCUIContinuousSliderView layoutSubviews], SpringBoardGroup
MethodHook continuousSliderLayoutSubviewsHook();
