#pragma once
// The scenes of the host apps, by bundle identifier. A scene is what a host shows once it has
// started: a list of surfaces, each of which the host process puts in a window of its own.
//
// The registry lives for the whole process. It starts with the simulator's own scenes (each
// added by name in BuiltInScenes.cpp: the simulator is a static library, where a scene that
// registered itself from a static object would be dropped by the linker) and is used on the
// main thread only. A builder runs inside the booted process (after the tweak's initialiser),
// inside an autorelease pool.
#include "platform/runtime/Ref.h"

#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace sim {

// One thing a host shows: a view, or a view controller whose view fills the window. The
// window that holds it is named after it (its layer's name), and `--scene NAME` picks it.
struct Surface {
    std::string name;
    Ref<Object> content;
};

using SceneBuilder = std::function<std::vector<Surface>()>;
// The names of the surfaces a builder makes, in its order, without making them.
using SurfaceNames = std::function<std::vector<std::string>()>;

class SceneRegistry {
public:
    static SceneRegistry& shared();

    // Registers the scene of `bundleIdentifier`; `names`, when given, lets a surface name be
    // checked before the process boots. A second scene for one identifier is a programming
    // error and stops the process, naming the identifier.
    void add(const std::string& bundleIdentifier, SceneBuilder builder, SurfaceNames names = nullptr);

    // Registers the scene of `bundleIdentifier` in place of the one it has, if any: for a test
    // build that shows a host its own surfaces instead of the host's.
    void replace(const std::string& bundleIdentifier, SceneBuilder builder);

    // The scene's builder, or null for a host that shows no scene.
    SceneBuilder find(const std::string& bundleIdentifier) const;

    // The bundle identifiers that have a scene, in the order they were registered.
    std::vector<std::string> bundleIdentifiers() const;

    // The names of the scene's surfaces: none for a host without a scene, nullopt when the
    // scene was registered without its names (they are known only once it is built).
    std::optional<std::vector<std::string>> surfaceNames(const std::string& bundleIdentifier) const;

private:
    struct Entry {
        std::string bundleIdentifier;
        SceneBuilder builder;
        SurfaceNames names;
    };
    std::vector<Entry> m_entries;
};

} // namespace sim
