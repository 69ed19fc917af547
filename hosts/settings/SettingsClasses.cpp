/*
 * Defines the Settings app's classes at run time and supplies the root list's behaviour. The list
 * builds its specifiers once, storing each installed pane's bundle path and class name on the
 * pane's own row. A tap and a "prefs:root=" URL then meet in openPane, which reads those two
 * properties back, loads the bundle and pushes the page. Because the rows are cached, a row
 * disabled after a failure stays the same object that later taps look up. registerSettingsClasses
 * must run before anything looks these classes up by name.
 */
#include "hosts/settings/SettingsClasses.h"

#include "hosts/settings/PreferenceLoaderEntries.h"

#include "platform/foundation/CollectionMessages.h"
#include "platform/foundation/DefaultsMessages.h"
#include "platform/foundation/NSArray.h"
#include "platform/foundation/NSNumber.h"
#include "platform/foundation/NSString.h"
#include "platform/foundation/SystemLog.h"
#include "platform/preferences/PSListController.h"
#include "platform/preferences/PSSpecifier.h"
#include "platform/preferences/SpecifierMessages.h"
#include "platform/runtime/ClassTable.h"
#include "platform/runtime/ObjectMessages.h"
#include "platform/runtime/Runtime.h"
#include "platform/toolkit/ControllerMessages.h"
#include "platform/toolkit/TableMessages.h"
#include "platform/toolkit/UINavigationController.h"
#include "platform/toolkit/UISplitViewController.h"
#include "platform/toolkit/ViewMessages.h"

#include <string>
#include <vector>

namespace {

// The app's own rows above the installed panes'. They open nothing here.
constexpr const char* kStockRows[] = { "General", "Display & Brightness", "Wallpaper", "Privacy & Security" };

// Where an installed pane's row keeps its entry.
constexpr const char* kPaneBundleKey = "paneBundle";
constexpr const char* kPaneDetailKey = "paneDetail";

// The target, setter, getter, detail and edit arguments stay null, so a row carries just its name
// and cell type. What a tap does is decided in rootListDidSelect.
id specifierNamed(const std::string& name, long cellType)
{
    return preferenceSpecifierNamed(NSStr(name), nullptr, nullptr, nullptr, nullptr, cellType, nullptr);
}

// Callers rely on a null result for a key that was not set: that is how a stock row is told from a
// pane's row.
id property(id specifier, const char* key) { return propertyForKey(specifier, NSStr(key)); }

// Null becomes an empty string, so a property that is absent and one that is empty read the same.
std::string text(id string) { return string ? std::string(NSStringView(string)) : std::string(); }

id rootListSpecifiers(id self, SEL)
{
    // The superclass's own `_specifiers` ivar serves as the cache. Later calls return the same
    // array, which keeps properties set on a row (such as "enabled") and also means that the pane
    // folder is read once for each controller.
    Ivar storage = class_getInstanceVariable(PSListControllerClass(), "_specifiers");
    if (id loaded = object_getIvar(self, storage))
        return loaded;
    id rows = NSMutableArrayNew();
    const auto add = [rows](id row) { addObject(rows, row); };
    add(specifierNamed("", PSGroupCell));
    for (const char* stock : kStockRows)
        add(specifierNamed(stock, PSLinkCell));
    const std::vector<PreferenceLoaderEntry> entries = readPreferenceLoaderEntries();
    // The second group is started only when a pane will follow, so that no empty section is left
    // at the end of the list.
    if (!entries.empty())
        add(specifierNamed("", PSGroupCell));
    for (const PreferenceLoaderEntry& entry : entries) {
        id row = specifierNamed(entry.label, PSLinkCell);
        setPropertyForKey(row, NSStr(entry.bundlePath), NSStr(kPaneBundleKey));
        setPropertyForKey(row, NSStr(entry.detail), NSStr(kPaneDetailKey));
        add(row);
    }
    object_setIvar(self, storage, rows);
    return rows;
}

long insetGrouped(id, SEL) { return 2; }
id settingsTitle(id, SEL) { return NSStr("Settings"); }

// Loads the pane of `row` and pushes its first page; false (logged, row disabled) when it
// cannot be shown.
bool openPane(id self, id row)
{
    const std::string label = text(send<id()>(row, SEL_("name")));
    const std::string bundlePath = text(property(row, kPaneBundleKey));
    // Disabling the row changes only the specifier, so the table has to be reloaded for the change
    // to show. The lambda returns false so that each failing check can log, disable and leave in
    // one statement.
    const auto refuse = [&](const std::string& why) {
        device::systemLog("Settings: cannot open the pane \"" + label + "\": " + why);
        setPropertyForKey(row, NSNumberWithBool(false), NSStr("enabled"));
        reloadData(send<id()>(self, SEL_("table")));
        return false;
    };
    id bundle = bundleWithPath(NSStr(bundlePath));
    if (!bundle || !loadBundle(bundle))
        return refuse("its bundle " + bundlePath + " does not load");
    const std::string detail = text(property(row, kPaneDetailKey));
    // The lookup by name has to follow loadBundle, because the classes in a bundle's executable
    // are registered with the runtime when it loads. With no detail name, the bundle's principal
    // class is used instead.
    Class pageClass = detail.empty() ? principalClassOf(bundle) : objc_getClass(detail.c_str());
    Class controllerClass = objc_getClass("UIViewController");
    // The page is about to be pushed on a navigation controller, so a class that exists but does
    // not descend from UIViewController is refused like a missing one.
    if (!pageClass || !class_isSubclassOf(pageClass, controllerClass))
        return refuse(detail.empty() ? "its bundle has no principal class" : "there is no controller class " + detail);
    id page = objc_autorelease(send<id()>(send<id()>(pageClass, SEL_("alloc")), SEL_("init")));
    // Any view controller is accepted as a page, and not each one takes a specifier, hence the
    // test. It is handed over before the push, so that the page already has it when its view is
    // shown.
    if (respondsTo(page, SEL_("setSpecifier:")))
        setSpecifier(page, row);
    pushViewController(navigationControllerOf(self), page, true);
    return true;
}

void rootListDidSelect(id self, SEL cmd, id table, id indexPath)
{
    id row = specifierAtIndexPath(self, indexPath);
    // Stock rows have no bundle property and take the superclass's handling; pane rows never reach
    // it.
    if (!property(row, kPaneBundleKey)) {
        // The class is named outright rather than taken from `self`: with an instance of a
        // subclass, the object's own class would lead back to this same method.
        sendSuper<void(id, id)>(objc_getClass("PSUIPrefsListController"), self, cmd, table, indexPath);
        return;
    }
    deselectRow(table, indexPath, true);
    id enabled = property(row, "enabled");
    // A row without an "enabled" property counts as enabled; only an explicit false stops the tap.
    if (enabled && !boolValueOf(enabled))
        return;
    openPane(self, row);
}

bool openPaneNamed(id self, SEL, id label)
{
    id rows = specifiersOf(self);
    const long long count = countOf(rows);
    for (long long i = 0; i < count; ++i) {
        id row = objectAtIndex(rows, i);
        // Testing for the bundle first skips stock rows, so a pane labelled "General" is found
        // even though a stock row has that name. If several panes share a label, the first in list
        // order is opened.
        if (property(row, kPaneBundleKey) && text(send<id()>(row, SEL_("name"))) == text(label))
            return openPane(self, row);
    }
    device::systemLog("Settings: no pane is labelled \"" + text(label) + "\"");
    return false;
}

// The root list of the running app: the scene's, found through the window's root controller.
id rootList()
{
    id application = send<id()>(objc_getClass("UIApplication"), SEL_("sharedApplication"));
    id window = send<id()>(application, SEL_("keyWindow"));
    id split = rootViewControllerOf(window);
    // The path down is window, split view, its last child (the navigation controller), then the
    // bottom of the page stack. The first page remains the root list however many pages are pushed
    // over it.
    id navigation = split ? lastObjectOf(viewControllersOf(split)) : nullptr;
    id pages = navigation ? viewControllersOf(navigation) : nullptr;
    return pages ? firstObjectOf(pages) : nullptr;
}

bool openURL(id, SEL, id, id url, id)
{
    const std::string address = url ? text(send<id()>(url, SEL_("absoluteString"))) : "";
    const std::string prefix = "prefs:root=";
    // A missing URL has become an empty address by now and fails this test too.
    if (address.rfind(prefix, 0) != 0) {
        device::systemLog("Settings: cannot open " + address);
        return false;
    }
    // "prefs:root=NAME&path=..." names the pane before the first '&'.
    std::string name = address.substr(prefix.size());
    // Without an '&', find returns npos and substr keeps the whole name: "Foo&path=Bar" and "Foo"
    // both give "Foo".
    name = name.substr(0, name.find('&'));
    id list = rootList();
    return list && send<bool(id)>(list, SEL_("openPaneNamed:"), NSStr(name));
}

} // namespace

void registerSettingsClasses()
{
    // The initializer of a static runs once, so calling this function again defines nothing twice.
    static const bool registered = [] {
        defineClass({ .name = "PSUIPrefsSplitViewController", .superclass = UISplitViewControllerClass() });
        defineClass({ .name = "PSUIPrefsRootController", .superclass = UINavigationControllerClass() });
        defineClass({
            .name = "PSUIPrefsListController",
            .superclass = PSListControllerClass(),
            .methods = {
                { "specifiers", rootListSpecifiers },
                { "tableViewStyle", insetGrouped },
                { "title", settingsTitle },
                { "tableView:didSelectRowAtIndexPath:", rootListDidSelect },
                { "openPaneNamed:", openPaneNamed },
            },
        });
        defineClass({
            .name = "PreferencesAppDelegate",
            .superclass = objc_getClass("NSObject"),
            .methods = { { "application:openURL:options:", openURL } },
        });
        return true;
    }();
    (void)registered;
}
