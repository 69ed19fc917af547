// The host apps' own scenes (hosts/HostClasses.h), registered under their bundle identifiers.
#include "sim/scenes/BuiltInScenes.h"
#include "sim/scenes/SceneRegistry.h"

#include "hosts/HostClasses.h"

namespace {

// The identifiers are named arrays because they serve as template arguments below, where a string
// literal is not allowed.
constexpr char kSpringBoard[] = "com.apple.springboard";
constexpr char kSettings[] = "com.apple.Preferences";
constexpr char kHomeControlService[] = "com.apple.Home.HomeControlService";
constexpr char kSpotlight[] = "com.apple.Spotlight";

// Builds every surface of the host `Identifier` shows, in its order.
template<const char* Identifier>
std::vector<sim::Surface> hostSurfaces()
{
    std::vector<sim::Surface> surfaces;
    for (const HostScene& scene : hostScenes(Identifier))
        surfaces.push_back({ scene.name, Ref<Object>(scene.build()) });
    return surfaces;
}

// Reads the names without calling build, so a surface name can be checked before any view exists.
// It goes through the same list as hostSurfaces, which keeps the names and their order in step
// with what is built.
template<const char* Identifier>
std::vector<std::string> hostSurfaceNames()
{
    std::vector<std::string> names;
    for (const HostScene& scene : hostScenes(Identifier))
        names.push_back(scene.name);
    return names;
}

} // namespace

// Each template instance is a plain function with its identifier compiled in, so the registry
// needs no extra argument to call it.
void sim::addHostScenes(SceneRegistry& registry)
{
    registry.add(kSpringBoard, hostSurfaces<kSpringBoard>, hostSurfaceNames<kSpringBoard>);
    registry.add(kHomeControlService, hostSurfaces<kHomeControlService>, hostSurfaceNames<kHomeControlService>);
    registry.add(kSettings, hostSurfaces<kSettings>, hostSurfaceNames<kSettings>);
    registry.add(kSpotlight, hostSurfaces<kSpotlight>, hostSurfaceNames<kSpotlight>);
}
