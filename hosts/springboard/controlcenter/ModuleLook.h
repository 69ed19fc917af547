#pragma once
// The looks Control Center's own views give their materials: the named "modules" recipe of the
// module tiles, and the numbered recipe of the media controls, each in the "modules" group.
#include "platform/runtime/Object.h"

namespace host {

// The "modules" recipe by name at full weighting, following the appearance, not filtering in
// place, in the "modules" group.
void applyModulesLook(id materialView);

// The numbered Control Center module recipe (6) at full weighting, filtering in place, in the
// "modules" group: what the media views set at every layout.
void applyMediaLook(id materialView);

} // namespace host
