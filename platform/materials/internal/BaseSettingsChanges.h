#pragma once
// How often base material settings have taken a value, so a layer can tell that settings
// still hold what it last wrote into them.
#include "platform/runtime/Object.h"

namespace device::materials {

// The number of values `settings` (an MTBaseMaterialSettings) has accepted through
// setValue:forKey: since it was made; 0 for anything else. Values it was made with do not count.
unsigned long baseSettingsChangeCount(id settings);

} // namespace device::materials
