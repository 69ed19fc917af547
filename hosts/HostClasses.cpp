/*
 * Routes a host's bundle identifier to the functions that register its classes and list its
 * surfaces. Both lookups compare against the same four constants by exact, case-sensitive text,
 * and at most one branch is taken. An identifier that matches none registers nothing and gets an
 * empty list, so callers need no check of their own. A further host needs a constant and a branch
 * in both functions.
 */
#include "hosts/HostClasses.h"

#include "hosts/homecontrol/HomeControlServiceClasses.h"
#include "hosts/homecontrol/HomeControlsScene.h"
#include "hosts/settings/SettingsClasses.h"
#include "hosts/settings/SettingsScene.h"
#include "hosts/spotlight/SpotlightClasses.h"
#include "hosts/spotlight/SpotlightScenes.h"
#include "hosts/springboard/SpringBoardClasses.h"
#include "hosts/springboard/SpringBoardScenes.h"

namespace {

constexpr std::string_view kSpringBoard = "com.apple.springboard";
constexpr std::string_view kHomeControlService = "com.apple.Home.HomeControlService";
constexpr std::string_view kSettings = "com.apple.Preferences";
constexpr std::string_view kSpotlight = "com.apple.Spotlight";

} // namespace

void registerHostClasses(std::string_view bundleIdentifier)
{
    if (bundleIdentifier == kSpringBoard)
        registerSpringBoardClasses();
    else if (bundleIdentifier == kHomeControlService)
        registerHomeControlServiceClasses();
    else if (bundleIdentifier == kSettings)
        registerSettingsClasses();
    else if (bundleIdentifier == kSpotlight)
        registerSpotlightClasses();
}

std::vector<HostScene> hostScenes(std::string_view bundleIdentifier)
{
    if (bundleIdentifier == kSpringBoard)
        return springBoardScenes();
    if (bundleIdentifier == kSettings)
        return settingsScenes();
    if (bundleIdentifier == kHomeControlService)
        return homeControlServiceScenes();
    if (bundleIdentifier == kSpotlight)
        return spotlightScenes();
    return {};
}
