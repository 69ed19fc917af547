#pragma once
// The scenes the simulator knows, one function per scene file, each adding its scene to the
// registry under its host's bundle identifier.
namespace sim {

class SceneRegistry;

// Adds every scene below; SceneRegistry::shared() calls it once, as it starts.
void addBuiltInScenes(SceneRegistry& registry);

// The host apps' scenes, from hosts/ (HostScenes.cpp).
void addHostScenes(SceneRegistry& registry);

} // namespace sim
