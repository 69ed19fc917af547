/*
 * Turns a specifier plist into an array of specifiers. The file is read and its overall shape
 * checked first; a failure there gives an empty array. Then each row is filtered, its cell type
 * and classes are resolved, and the remaining entries are copied into the specifier's properties.
 * Faults inside a row cost only the entry concerned, and the row is still shown.
 */
#include "platform/preferences/internal/SpecifierPlist.h"

#include "platform/foundation/CollectionMessages.h"
#include "platform/foundation/DeviceRoot.h"
#include "platform/foundation/NSArray.h"
#include "platform/foundation/NSDictionary.h"
#include "platform/foundation/NSNumber.h"
#include "platform/foundation/NSString.h"
#include "platform/foundation/PropertyList.h"
#include "platform/foundation/PropertyListObjects.h"
#include "platform/foundation/SystemLog.h"
#include "platform/preferences/PSSpecifier.h"
#include "platform/preferences/PSTableCell.h"
#include "platform/preferences/SpecifierMessages.h"
#include "platform/toolkit/UIViewController.h"

#include <array>
#include <string_view>

namespace device {
namespace {

// Entries that must be strings. Later code reads these as text without checking again, so an entry
// newly read that way belongs in this list.
constexpr std::array<std::string_view, 10> kTextEntries { "cell", "label", "key", "defaults", "PostNotification", "id",
    "cellClass", "detail", "action", "footerText" };
constexpr std::array<std::string_view, 2> kNumberEntries { PSControlMinimumKey, PSControlMaximumKey };

// Exact, case-sensitive comparison; a key in neither list passes the filter with a value of any
// kind.
bool contains(const auto& names, std::string_view name)
{
    for (std::string_view known : names)
        if (known == name)
            return true;
    return false;
}

void complain(const std::string& file, const std::string& what)
{
    systemLog("PSListController: " + file + ": " + what);
}

id entry(id row, const char* key) { return objectForKey(row, NSStr(key)); }
std::string text(id string) { return std::string(NSStringView(string)); }

// The class named by the row's `key` if it descends from `base`; none (logged) otherwise.
Class namedClass(id row, const char* key, Class base, const std::string& file, const char* fallback)
{
    // An absent entry is normal and returns none without logging; only a name that resolves to no
    // fitting class is reported.
    id name = entry(row, key);
    if (!name)
        return nullptr;
    // The name may belong to no class or to an unrelated one; both fail the descent test, so a
    // "detail" of "NSString" opens nothing.
    Class found = objc_getClass(text(name).c_str());
    if (class_isSubclassOf(found, base))
        return found;
    complain(file, std::string(key) + " " + text(name) + " names no " + class_getName(base) + " class; " + fallback);
    return nullptr;
}

id specifierForRow(id given, id target, const std::string& file)
{
    // Entries of the wrong kind are dropped first, so nothing below reads them.
    id row = NSMutableDictionaryNew();
    // Copies the accepted entries into a new dictionary and leaves the plist's own untouched. A
    // "min" of "0" is dropped because it is a string, while a "min" of 0 is kept.
    NSDictionaryForEach(given, [&](id key, id value) {
        const std::string_view name = NSStringView(key);
        if ((contains(kTextEntries, name) && !isNSString(value))
            || (contains(kNumberEntries, name) && !isNSNumber(value)))
            complain(file, "dropping " + std::string(name) + ", which is of the wrong kind");
        else
            setObjectForKey(row, value, key);
    });

    // The preset holds both when "cell" is absent and when its name is unknown, because
    // PSCellTypeFromName leaves `type` alone on failure. Only the unknown name is logged.
    long type = PSStaticTextCell;
    if (id cell = entry(row, "cell"); cell && !PSCellTypeFromName(NSStringView(cell), type))
        complain(file, "unknown cell " + text(cell) + "; showing the row as static text");
    Class detail = namedClass(row, "detail", UIViewControllerClass(), file, "the row opens nothing");
    // The null selectors make the factory choose its standard setter and getter, so `target` is
    // expected to answer the preference messages.
    id specifier = preferenceSpecifierNamed(entry(row, "label"), target, nullptr, nullptr, detail, type, nullptr);
    // Copies from the filtered `row`, not from `given`, so rejected entries never reach the
    // properties. "label" and "cell" are kept there too, besides shaping the specifier.
    NSDictionaryForEach(row, [&](id key, id value) { setPropertyForKey(specifier, value, key); });
    setCellClass(specifier, namedClass(row, "cellClass", PSTableCellClass(), file, "using the framework's cell"));
    // The selector is only recorded here; whether the target may be sent it is decided when the
    // action is sent.
    if (id action = entry(row, "action"))
        send<void(SEL)>(specifier, SEL_("setAction:"), sel(text(action).c_str()));
    return specifier;
}

} // namespace

id specifiersFromPlist(const std::string& devicePath, id target)
{
    id specifiers = NSMutableArrayNew();
    std::string error;
    PlistPtr plist = readDevicePropertyList(resolve(devicePath), &error);
    if (!plist) {
        complain(devicePath, "no specifiers (" + error + ")");
        return specifiers;
    }
    id root = objectFromPlist(plist.get());
    // The root may be an array or a string, so its kind is checked before "items" is looked up. A
    // missing "items" then fails the array test below.
    id items = isNSDictionary(root) ? entry(root, "items") : nullptr;
    if (!isNSArray(items)) {
        complain(devicePath, "no specifiers (no \"items\" array)");
        return specifiers;
    }
    // Checks each item before making any specifier, so a list with one bad item gives an empty
    // page, not part of one. With three items and a string in second place, the log names item 1
    // and nothing is built.
    const long long count = countOf(items);
    for (long long index = 0; index < count; ++index) {
        if (!isNSDictionary(objectAtIndex(items, index))) {
            complain(devicePath, "no specifiers (item " + std::to_string(index) + " is not a dictionary)");
            return NSMutableArrayNew();
        }
    }
    for (long long index = 0; index < count; ++index)
        addObject(specifiers, specifierForRow(objectAtIndex(items, index), target, devicePath));
    return specifiers;
}

} // namespace device
