// The host apps' own scenes (hosts/HostApps.h), registered under their bundle identifiers.
#include "sim/scenes/BuiltInScenes.h"
#include "sim/scenes/SceneRegistry.h"

#include "hosts/HostApps.h"

// Registers each host app's scene as two closures over its scenes function: one builds the
// surfaces, the other reads only their names and calls no build().
void sim::addHostScenes(SceneRegistry& registry)
{
    for (const HostApp& app : hostApps()) {
        // Copied out so that the closures, which the registry keeps, hold no reference to the
        // loop's app.
        const auto scenes = app.scenes;
        registry.add(
            std::string(app.bundleIdentifier),
            [scenes] {
                std::vector<Surface> surfaces;
                for (const HostScene& scene : scenes())
                    surfaces.push_back({ scene.name, Ref<Object>(scene.build()) });
                return surfaces;
            },
            [scenes] {
                std::vector<std::string> names;
                for (const HostScene& scene : scenes())
                    names.push_back(scene.name);
                return names;
            });
    }
}
