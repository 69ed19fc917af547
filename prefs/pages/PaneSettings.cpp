#include "prefs/pages/PaneSettings.h"

#include "platform/foundation/CFNotificationCenter.h"
#include "platform/foundation/CollectionMessages.h"
#include "platform/foundation/DefaultsMessages.h"
#include "platform/foundation/NSLog.h"
#include "platform/foundation/NSNumber.h"
#include "platform/foundation/NSString.h"

namespace lumiqa {

namespace {

id storedSetting(const char* key)
{
    return objectForKeyInDomain(standardUserDefaults(), NSStr(key), NSStr(kPaneDomain));
}

} // namespace

bool storedSwitchIsOn(const char* key)
{
    id value = storedSetting(key);
    return isNSNumber(value) && boolValueOf(value);
}

bool storeSetting(id key, id value)
{
    setObjectForKeyInDomain(standardUserDefaults(), value, key, NSStr(kPaneDomain));
    return synchroniseSettings();
}

bool synchroniseSettings()
{
    if (synchronize(standardUserDefaults()))
        return true;
    NSLog("LumiqaPreferences: could not write the settings of %s", kPaneDomain);
    return false;
}

void removeAllSettings() { removePersistentDomainForName(standardUserDefaults(), NSStr(kPaneDomain)); }

void postSettingsChanged()
{
    CFNotificationCenterPostNotification(
        CFNotificationCenterGetDarwinNotifyCenter(), CFSTR(kPaneChangeNotification), nullptr, nullptr, true);
}

} // namespace lumiqa
