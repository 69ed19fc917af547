/*
 * Reads and writes the pane's settings through the standard user defaults, naming the domain in
 * each access because the code runs inside the Settings app, whose own domain would otherwise be
 * used. Storing, synchronising and announcing are separate steps: neither a write nor a removal
 * posts the change notification.
 */
#include "prefs/pages/PaneSettings.h"

#include "platform/foundation/CFNotificationCenter.h"
#include "platform/foundation/NSLog.h"
#include "platform/foundation/NSNumber.h"
#include "platform/foundation/NSString.h"

namespace lumiqa {

namespace {

id defaults() { return send<id()>(objc_getClass("NSUserDefaults"), SEL_("standardUserDefaults")); }

id storedSetting(const char* key)
{
    return send<id(id, id)>(defaults(), SEL_("objectForKey:inDomain:"), NSStr(key), NSStr(kPaneDomain));
}

} // namespace

bool storedSwitchIsOn(const char* key)
{
    id value = storedSetting(key);
    // The type is checked first, so a missing value or a string never receives boolValue.
    return isNSNumber(value) && send<bool()>(value, SEL_("boolValue"));
}

bool storeSetting(id key, id value)
{
    send<void(id, id, id)>(defaults(), SEL_("setObject:forKey:inDomain:"), value, key, NSStr(kPaneDomain));
    return synchroniseSettings();
}

bool synchroniseSettings()
{
    if (send<bool()>(defaults(), SEL_("synchronize")))
        return true;
    NSLog("LumiqaPreferences: could not write the settings of %s", kPaneDomain);
    return false;
}

// Does not synchronise; a caller that needs the removal written out calls synchroniseSettings
// afterwards.
void removeAllSettings() { send<void(id)>(defaults(), SEL_("removePersistentDomainForName:"), NSStr(kPaneDomain)); }

void postSettingsChanged()
{
    CFNotificationCenterPostNotification(
        CFNotificationCenterGetDarwinNotifyCenter(), CFSTR(kPaneChangeNotification), nullptr, nullptr, true);
}

} // namespace lumiqa
