/*
 * Fills the registry it is given by calling addHostScenes.
 */
#include "sim/scenes/BuiltInScenes.h"

#include "sim/scenes/SceneRegistry.h"

namespace sim {

void addBuiltInScenes(SceneRegistry& registry) { addHostScenes(registry); }

} // namespace sim
