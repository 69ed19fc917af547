#include "sim/session/InstalledApps.h"

#include "sim/scenes/SceneRegistry.h"

#include "platform/foundation/PropertyList.h"

#include <algorithm>

namespace sim {

std::vector<std::string> installedApps(const std::filesystem::path& root)
{
    std::vector<std::string> apps = SceneRegistry::shared().bundleIdentifiers();
    std::error_code unreadable;
    for (const auto& entry : std::filesystem::directory_iterator(root / "Applications", unreadable)) {
        if (entry.path().extension() != ".app")
            continue;
        const device::PlistPtr info = device::readPropertyListFile(entry.path() / "Info.plist");
        plist_t identifier = info && plist_get_node_type(info.get()) == PLIST_DICT
            ? plist_dict_get_item(info.get(), "CFBundleIdentifier")
            : nullptr;
        if (identifier && plist_get_node_type(identifier) == PLIST_STRING)
            apps.emplace_back(plist_get_string_ptr(identifier, nullptr));
    }
    std::sort(apps.begin(), apps.end());
    apps.erase(std::unique(apps.begin(), apps.end()), apps.end());
    return apps;
}

} // namespace sim
