#pragma once
// What a material layer's own configuration uses of MTBaseMaterialSettings besides its
// messages: how often settings have taken a value, so the layer can tell that they still hold
// what it last wrote, and the keys as kept string objects, so a configuration makes none.
#include "platform/runtime/Object.h"

#include <string_view>

namespace device::materials {

// The number of values `settings` (an MTBaseMaterialSettings) has accepted through
// setValue:forKey: since it was made; 0 for anything else. Values it was made with do not count.
unsigned long baseSettingsChangeCount(id settings);

// The key `name` as a string object made once for the process ("blurRadius", "tintColor",
// ...), which setValue:forKey: recognises without comparing text; none for a name that is no
// setting.
id baseSettingsKey(std::string_view name);

} // namespace device::materials
