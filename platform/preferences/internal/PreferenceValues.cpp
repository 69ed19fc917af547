/*
 * Supplies the list controller's methods that read and store a row's value in the user defaults,
 * using the key, domain, default and notification name in the row's specifier. Reading falls back
 * to the default when the stored value does not fit. Storing goes through write, read-back,
 * synchronise and notify, and stops at the first step that fails.
 */
#include "platform/preferences/internal/PreferenceValues.h"

#include "platform/foundation/CFNotificationCenter.h"
#include "platform/foundation/DefaultsMessages.h"
#include "platform/foundation/NSArray.h"
#include "platform/foundation/NSDictionary.h"
#include "platform/foundation/NSNumber.h"
#include "platform/foundation/NSString.h"
#include "platform/foundation/NSUserDefaults.h"
#include "platform/foundation/SystemLog.h"
#include "platform/preferences/SpecifierMessages.h"
#include "platform/runtime/ObjectMessages.h"

#include <string>

namespace device {
namespace {

id property(id specifier, const char* key) { return propertyForKey(specifier, NSStr(key)); }

// The row's key and domain, when it names both.
bool storageOf(id specifier, id& key, id& domain)
{
    // Both outputs are written even when the result is false, so callers use them only after true.
    key = property(specifier, "key");
    domain = property(specifier, "defaults");
    return isNSString(key) && isNSString(domain);
}

id readPreferenceValue(id, SEL, id specifier)
{
    id fallback = property(specifier, "default");
    id key = nullptr;
    id domain = nullptr;
    if (!storageOf(specifier, key, domain))
        return fallback;
    id stored = objectForKeyInDomain(standardUserDefaults(), key, domain);
    // With a default of number 1, a stored 0 is returned, but a stored string "0" gives way to the
    // default. Without a default, a stored value of any kind is returned.
    return stored && (!fallback || sameKind(stored, fallback)) ? stored : fallback;
}

// Confirms a write by reading it back. A null `value` stands for removal, so it is confirmed when
// nothing is found under the key.
bool reads(id key, id domain, id value)
{
    id now = objectForKeyInDomain(standardUserDefaults(), key, domain);
    return value ? isEqual(now, value) : now == nullptr;
}

void setPreferenceValue(id, SEL, id value, id specifier)
{
    id key = nullptr;
    id domain = nullptr;
    if (!storageOf(specifier, key, domain)) {
        systemLog("PSListController: row " + std::string(NSStringView(identifierOf(specifier)))
            + " names no key and defaults domain; nothing stored");
        return;
    }
    const std::string where = std::string(NSStringView(key)) + " in " + std::string(NSStringView(domain));
    // The reference keeps the old value alive across the write, which may drop the store's own
    // hold on it; it is needed if synchronising fails.
    const Ref<Object> previous(objectForKeyInDomain(standardUserDefaults(), key, domain));
    setObjectForKeyInDomain(standardUserDefaults(), value, key, domain);
    if (!reads(key, domain, value)) {
        systemLog("PSListController: the defaults refused the value for " + where);
        return;
    }
    if (!synchronize(standardUserDefaults())) {
        // Left pending, the value would read as stored and be written by some later write.
        setObjectForKeyInDomain(standardUserDefaults(), previous.get(), key, domain);
        systemLog("PSListController: could not write " + where + "; keeping the stored value");
        return;
    }
    // Reached only after a successful synchronise, so a process that reacts to the notification
    // can read the new value. A missing or non-string name posts nothing.
    if (id name = property(specifier, "PostNotification"); isNSString(name))
        CFNotificationCenterPostNotification(CFNotificationCenterGetDarwinNotifyCenter(), name, nullptr, nullptr, true);
}

} // namespace

bool sameKind(id value, id model)
{
    // The first kind that fits `model` decides, so numbers match whatever they hold: a boolean and
    // 5 are of one kind. Comparing classes directly would tell apart the differing concrete
    // classes that strings and collections can have.
    for (bool (*is)(id) : { isNSString, isNSNumber, isNSDictionary, isNSArray })
        if (is(model))
            return is(value);
    return object_getClass(value) == object_getClass(model);
}

ClassMembers preferenceValueMembers()
{
    // Returned as a member group for a class table, whose `shared` list defineClass adds to the
    // class before registering it.
    return { .methods = {
                 { "readPreferenceValue:", readPreferenceValue },
                 { "setPreferenceValue:specifier:", setPreferenceValue },
             } };
}

} // namespace device
