/*
 * Assembles the Settings app's controllers into the tree that the running app is searched through.
 * The root list goes into a navigation controller, and that becomes the split view's single child.
 * The application delegate set here answers URL openings by walking the same tree down from the
 * key window, so the nesting must match what rootList expects.
 */
#include "hosts/settings/SettingsScene.h"

#include "platform/foundation/DefaultsMessages.h"
#include "platform/foundation/NSArray.h"
#include "platform/foundation/NSString.h"
#include "platform/foundation/SystemLog.h"
#include "platform/runtime/Runtime.h"
#include "platform/toolkit/ColorMessages.h"
#include "platform/toolkit/ControllerMessages.h"
#include "platform/toolkit/ViewMessages.h"

namespace {

// Classes are looked up by name, so registerSettingsClasses has to have run before a scene is
// built. The result is autoreleased, and whoever needs the object longer must keep it.
id make(const char* className)
{
    return objc_autorelease(send<id()>(send<id()>(objc_getClass(className), SEL_("alloc")), SEL_("init")));
}

// The app links SafariServices: its classes exist from launch, as the framework's loading
// brings them.
void loadSafariServices()
{
    id framework = bundleWithPath(NSStr("/System/Library/Frameworks/SafariServices.framework"));
    if (!framework || !loadBundle(framework))
        device::systemLog("Settings: SafariServices does not load; web pages open through URL opening");
}

id buildSettings()
{
    loadSafariServices();
    id application = send<id()>(objc_getClass("UIApplication"), SEL_("sharedApplication"));
    send<void(id)>(application, SEL_("setDelegate:"), make("PreferencesAppDelegate"));

    id rootList = make("PSUIPrefsListController");
    id pages = objc_autorelease(send<id(id)>(send<id()>(objc_getClass("PSUIPrefsRootController"), SEL_("alloc")),
        SEL_("initWithRootViewController:"), rootList));
    id split = make("PSUIPrefsSplitViewController");
    setViewControllers(split, NSArrayOf({ pages }));
    // The app's grouped-list grey behind every page, where a page leaves its own table clear.
    setBackgroundColor(viewOf(split), colorWithRed(0.949, 0.949, 0.969, 1.0));
    return split;
}

} // namespace

std::vector<HostScene> settingsScenes() { return { { "settings", buildSettings } }; }
