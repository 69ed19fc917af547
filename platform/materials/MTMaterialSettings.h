#pragma once
// MTMaterialSettings: the settings a material ends with, as its interpolator hands them out.
// `baseMaterialSettings` answers the MTBaseMaterialSettings that hold the values drawn.
//
// Each instance belongs to one MTMaterialSettingsInterpolator (held strongly) and makes its
// base settings on first use; they live as long as it.
#include "platform/runtime/Send.h"

Class MTMaterialSettingsClass();
