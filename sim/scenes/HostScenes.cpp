// The host apps' own scenes (hosts/HostClasses.h), registered under their bundle identifiers.
#include "sim/scenes/BuiltInScenes.h"
#include "sim/scenes/SceneRegistry.h"

#include "hosts/HostClasses.h"

namespace {

constexpr char kSpringBoard[] = "com.apple.springboard";
constexpr char kHomeControlService[] = "com.apple.Home.HomeControlService";

// Builds every surface of the host `Identifier` shows, in its order.
template<const char* Identifier>
std::vector<sim::Surface> hostSurfaces()
{
    std::vector<sim::Surface> surfaces;
    for (const HostScene& scene : hostScenes(Identifier))
        surfaces.push_back({ scene.name, Ref<Object>(scene.build()) });
    return surfaces;
}

} // namespace

void sim::addHostScenes(SceneRegistry& registry)
{
    registry.add(kSpringBoard, hostSurfaces<kSpringBoard>);
    registry.add(kHomeControlService, hostSurfaces<kHomeControlService>);
}
