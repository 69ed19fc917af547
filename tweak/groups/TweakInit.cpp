// The library's load-time initialiser: it loads the settings, follows their change
// notification, names the process in the log and installs the one hook group that belongs
// to this process.
#include "tweak/core/Settings.h"
#include "tweak/groups/HookGroups.h"

#include "platform/foundation/CFNotificationCenter.h"
#include "platform/foundation/DefaultsMessages.h"
#include "platform/foundation/NSLog.h"
#include "platform/foundation/NSString.h"

#include <string_view>

namespace {

void loadBundleAt(const char* path)
{
    id bundle = bundleWithPath(NSStr(path));
    loadBundle(bundle);
}

} // namespace

// Runs once, on the thread that loads the library, before dlopen returns.
extern "C" [[gnu::visibility("default"), gnu::constructor]] void tweakInit()
{
    using namespace lumiqa;
    AutoreleasePool pool;
    loadSettings();
    CFNotificationCenterAddObserver(CFNotificationCenterGetDarwinNotifyCenter(), nullptr, loadSettings,
        CFSTR(kPreferencesChangedNotification), nullptr, CFNotificationSuspensionBehaviorCoalesce);

    id mainBundle = send<id()>(objc_getClass("NSBundle"), SEL_("mainBundle"));
    id identifier = send<id()>(mainBundle, SEL_("bundleIdentifier"));
    NSLog("[+] LUMIQA DEBUG: ID -> %@", identifier);

    const std::string_view name = NSStringView(identifier);
    if (name == "com.apple.springboard" || name == "com.apple.Home.HomeControlService") {
        loadBundleAt("/System/Library/ControlCenter/Bundles/HomeControlCenterModule.bundle");
        loadBundleAt("/System/Library/ControlCenter/Bundles/FocusUIModule.bundle/");
        if (tweakSettings.enabled)
            installSpringBoardGroup();
        return;
    }
    if (name == "com.apple.Preferences") {
        installSettingsAppGroup();
        return;
    }
    if (name == "com.apple.Spotlight" && tweakSettings.enabled)
        installSpotlightGroup();
}
