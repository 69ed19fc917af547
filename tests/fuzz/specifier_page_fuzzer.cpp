// A settings page over a specifier plist of fuzzed bytes, as the Settings app shows one: the
// rows read, a cell made for each, each row tapped (button actions, detail pages) and each
// control's value stored. Any bytes give rows or none; no plist may stop the process, send a
// method that is not one of the page's own actions (release would free the page, setView: or
// setTitle: would replace what it shows), or leave the page other than it was.
#include "tests/fuzz/FuzzFiles.h"

#include "platform/foundation/CollectionMessages.h"
#include "platform/foundation/DefaultsMessages.h"
#include "platform/foundation/DefaultsStore.h"
#include "platform/foundation/DeviceRoot.h"
#include "platform/foundation/Effects.h"
#include "platform/foundation/NSArray.h"
#include "platform/foundation/NSIndexPath.h"
#include "platform/foundation/NSString.h"
#include "platform/foundation/SystemLog.h"
#include "platform/preferences/PSListController.h"
#include "platform/preferences/SpecifierMessages.h"
#include "platform/runtime/ClassTable.h"
#include "platform/runtime/ObjectMessages.h"
#include "platform/toolkit/ControllerMessages.h"
#include "platform/toolkit/UINavigationController.h"

namespace {

constexpr const char* kBundle = "/Library/PreferenceBundles/Fuzz.bundle";

long& actionsSent()
{
    static long sent = 0;
    return sent;
}

void ownAction(id, SEL) { ++actionsSent(); }
void ownActionWithRow(id, SEL, id) { ++actionsSent(); }
long notAnAction(id, SEL) { return 0; }
id pageBundle(id, SEL) { return bundleWithPath(NSStr(kBundle)); }

// The page class, as a pane defines one: over a base class of the pane's own, each with actions
// a plist may name, and one method that is no action.
Class pageClass()
{
    static Class cls = [] {
        device::setRoot(fuzz::scratchFolder() / "page-root");
        fuzz::writeFile(device::resolve(std::string(kBundle) + "/Info.plist"), "{ CFBundleIdentifier = fuzz; }");
        Class base = defineClass({
            .name = "FuzzPaneController",
            .superclass = PSListControllerClass(),
            .methods = {
                { "resetRow:", ownActionWithRow },
            },
        });
        Class made = defineClass({
            .name = "FuzzPageController",
            .superclass = base,
            .methods = {
                { "reset", ownAction },
                { "count", notAnAction },
                { "bundle", pageBundle },
            },
        });
        return made;
    }();
    return cls;
}

// Makes the cell of every row and taps it; stores the value of each row with a control.
void useEveryRow(id page, id table)
{
    const long sections = send<long(id)>(page, SEL_("numberOfSectionsInTableView:"), table);
    for (long section = 0; section < sections; ++section) {
        const long rows = send<long(id, long)>(page, SEL_("tableView:numberOfRowsInSection:"), table, section);
        for (long row = 0; row < rows; ++row) {
            AutoreleasePool pool;
            id path = NSIndexPathMake(row, section);
            id cell = send<id(id, id)>(page, SEL_("tableView:cellForRowAtIndexPath:"), table, path);
            fuzz::check(cell != nullptr, "a row has no cell");
            send<void(id, id)>(page, SEL_("tableView:didSelectRowAtIndexPath:"), table, path);
            if (respondsTo(cell, SEL_("controlChanged:")))
                send<void(id)>(cell, SEL_("controlChanged:"), send<id()>(cell, SEL_("control")));
        }
    }
}

// Undoes what a page left in the process: the domains its rows wrote (their files and the
// shared store's view of them) and both logs. A run of millions of pages would otherwise fill
// memory and the scratch folder, and each input's allocations would outlive it, so that
// libFuzzer took every input that logged for a leak and checked the whole heap after it.
void forgetWhatThePageWrote()
{
    for (const device::Effect& effect : device::recordedEffects()) {
        plist_t domain = plist_dict_get_item(effect.fields.get(), "domain");
        uint64_t length = 0;
        const char* name = domain ? plist_get_string_ptr(domain, &length) : nullptr;
        if (effect.kind == "defaultsWrite" && name)
            device::DefaultsStore::shared().removeDomain({ name, length });
    }
    device::clearEffectsForTesting();
    device::clearSystemLogForTesting();
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    Class cls = pageClass();
    fuzz::writeFile(device::resolve(std::string(kBundle) + "/Page.plist"), fuzz::bytesOf(data, size));
    AutoreleasePool pool;

    const Ref<Object> page = adopt(send<id()>(send<id()>(cls, SEL_("alloc")), SEL_("init")));
    const Ref<Object> navigation = adopt(send<id(id)>(
        send<id()>(UINavigationControllerClass(), SEL_("alloc")), SEL_("initWithRootViewController:"), page.get()));
    setTitle(page, NSStr("Fuzz"));
    id table = viewOf(page);
    id list = loadSpecifiersFromPlistName(page, NSStr("Page"), page.get());
    fuzz::check(isNSArray(list), "no list of specifiers");
    setSpecifiers(page, list);

    const long before = actionsSent();
    useEveryRow(page, table);
    fuzz::check(actionsSent() - before <= countOf(list), "more actions than rows");
    fuzz::check(viewOf(page) == table, "the page's view was replaced");
    fuzz::check(NSStringView(titleOf(page)) == "Fuzz", "the page's title was replaced");
    fuzz::check(specifiersOf(page) == list, "the page's rows were replaced");
    send<id(bool)>(navigation, SEL_("popToRootViewControllerAnimated:"), false);
    forgetWhatThePageWrote();
    return 0;
}
