/*
 * Holds one constant table of the modelled apps and answers lookups from it: the whole table as a
 * span, a row by bundle identifier, or a row by role. Both searches walk the table from the front
 * and return the row itself rather than a copy, so callers share static, read-only rows that
 * nobody frees. An unknown identifier is an ordinary null answer, while a role without a row ends
 * in runtimeFatal.
 */
#include "hosts/HostApps.h"

#include "hosts/homecontrol/HomeControlServiceClasses.h"
#include "hosts/homecontrol/HomeControlsScene.h"
#include "hosts/settings/SettingsClasses.h"
#include "hosts/settings/SettingsScene.h"
#include "hosts/spotlight/SpotlightClasses.h"
#include "hosts/spotlight/SpotlightScenes.h"
#include "hosts/springboard/SpringBoardClasses.h"
#include "hosts/springboard/SpringBoardScenes.h"

#include "platform/runtime/Runtime.h"

#include <algorithm>
#include <array>

namespace {

// The size is written out, so a new row needs the count raised with it: a fifth row under a count
// of 4 does not compile, and a count of 5 over four rows leaves a blank row with null function
// pointers.
const std::array<HostApp, 4> kHostApps { {
    { .bundleIdentifier = "com.apple.springboard",
        .executable = "SpringBoard",
        .registerClasses = registerSpringBoardClasses,
        .scenes = springBoardScenes,
        .overWallpaper = true,
        .showsStatusBar = false,
        .role = HostRole::HomeScreen },
    // Shown over SpringBoard, so over the wallpaper too.
    { .bundleIdentifier = "com.apple.Home.HomeControlService",
        .executable = "HomeControlService",
        .registerClasses = registerHomeControlServiceClasses,
        .scenes = homeControlServiceScenes,
        .overWallpaper = true,
        .showsStatusBar = false,
        .role = HostRole::Other },
    { .bundleIdentifier = "com.apple.Preferences",
        .executable = "Preferences",
        .registerClasses = registerSettingsClasses,
        .scenes = settingsScenes,
        .overWallpaper = false,
        .showsStatusBar = true,
        .role = HostRole::Settings },
    { .bundleIdentifier = "com.apple.Spotlight",
        .executable = "Spotlight",
        .registerClasses = registerSpotlightClasses,
        .scenes = spotlightScenes,
        .overWallpaper = false,
        .showsStatusBar = false,
        .role = HostRole::Other },
} };

} // namespace

std::span<const HostApp> hostApps() { return kHostApps; }

const HostApp* hostApp(std::string_view bundleIdentifier)
{
    const auto found = std::find_if(kHostApps.begin(), kHostApps.end(),
        [bundleIdentifier](const HostApp& app) { return app.bundleIdentifier == bundleIdentifier; });
    return found == kHostApps.end() ? nullptr : &*found;
}

const HostApp& hostAppWithRole(HostRole role)
{
    // Two rows carry HostRole::Other, so a search for it stops at the first, HomeControlService;
    // HomeScreen and Settings each match a single row.
    const auto found
        = std::find_if(kHostApps.begin(), kHostApps.end(), [role](const HostApp& app) { return app.role == role; });
    // The dereference below relies on runtimeFatal not returning, since end() refers to no row.
    if (found == kHostApps.end())
        runtimeFatal("host apps: no app has the role asked for");
    return *found;
}
