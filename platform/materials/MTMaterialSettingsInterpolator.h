#pragma once
// MTMaterialSettingsInterpolator: what a material layer hands to
// _configureIfNecessaryWithSettingsInterpolator:. `finalSettings` answers the MTMaterialSettings
// the layer draws with (made on first use and kept, so every configuration of one layer
// reaches the same settings object).
//
// Each material layer owns one interpolator (held strongly) for its whole life.
#include "platform/runtime/Send.h"

Class MTMaterialSettingsInterpolatorClass();
