/*
 * Keeps the scenes in a vector searched by identifier, with at most one entry for each: add()
 * stops the process on a duplicate, and replace() erases the old entry first.
 */
#include "sim/scenes/SceneRegistry.h"

#include "sim/scenes/BuiltInScenes.h"

#include "platform/runtime/Runtime.h"

#include <utility>

namespace sim {

SceneRegistry& SceneRegistry::shared()
{
    // The initialiser runs once and fills the registry before the first caller gets it. Code under
    // addBuiltInScenes must use its parameter, since calling shared() there would re-enter this
    // initialisation.
    static SceneRegistry& registry = []() -> SceneRegistry& {
        static SceneRegistry made;
        addBuiltInScenes(made);
        return made;
    }();
    return registry;
}

void SceneRegistry::add(const std::string& bundleIdentifier, SceneBuilder builder, SurfaceNames names)
{
    if (!builder)
        runtimeFatal("scene registry: no builder given for " + bundleIdentifier);
    if (find(bundleIdentifier))
        runtimeFatal("scene registry: two scenes registered for " + bundleIdentifier);
    m_entries.push_back({ bundleIdentifier, std::move(builder), std::move(names) });
}

void SceneRegistry::replace(const std::string& bundleIdentifier, SceneBuilder builder)
{
    // The new entry goes to the end of the order and has no names, so surfaceNames() then answers
    // nullopt.
    std::erase_if(m_entries, [&](const Entry& entry) { return entry.bundleIdentifier == bundleIdentifier; });
    add(bundleIdentifier, std::move(builder));
}

SceneBuilder SceneRegistry::find(const std::string& bundleIdentifier) const
{
    for (const Entry& entry : m_entries) {
        if (entry.bundleIdentifier == bundleIdentifier)
            return entry.builder;
    }
    return nullptr;
}

std::vector<std::string> SceneRegistry::bundleIdentifiers() const
{
    std::vector<std::string> identifiers;
    for (const Entry& entry : m_entries)
        identifiers.push_back(entry.bundleIdentifier);
    return identifiers;
}

std::optional<std::vector<std::string>> SceneRegistry::surfaceNames(const std::string& bundleIdentifier) const
{
    for (const Entry& entry : m_entries) {
        if (entry.bundleIdentifier == bundleIdentifier)
            return entry.names ? std::optional(entry.names()) : std::nullopt;
    }
    // Empty rather than nullopt: checkSurfaceName() rejects any name on an empty list but lets
    // nullopt pass.
    return std::vector<std::string> {};
}

} // namespace sim
