#include "tweak/core/Settings.h"

#include "platform/foundation/NSDictionary.h"
#include "platform/foundation/NSNumber.h"
#include "platform/foundation/NSString.h"

#include <cmath>
#include <limits>

TweakSettings tweakSettings;

namespace {

// A value of another kind than the key's (text under a number key) reads as absent, and so
// does a NaN, which has no meaning as a switch or a count.
bool readBool(const char* key, bool fallback)
{
    id value = readPreference(key);
    if (!isNSNumber(value))
        return fallback;
    if (NSNumberKindOf(value) == NSNumberKind::Real) {
        const double real = send<double()>(value, SEL_("doubleValue"));
        return std::isnan(real) ? fallback : real != 0;
    }
    return send<long long()>(value, SEL_("longLongValue")) != 0;
}

// Whole numbers are taken as they are; reals truncate toward zero and saturate at the ends
// of the 64-bit range.
int64_t readInteger(const char* key, int64_t fallback)
{
    id value = readPreference(key);
    if (!isNSNumber(value))
        return fallback;
    if (NSNumberKindOf(value) == NSNumberKind::Real) {
        const double real = send<double()>(value, SEL_("doubleValue"));
        if (std::isnan(real))
            return fallback;
        if (real >= 9223372036854775807.0)
            return std::numeric_limits<int64_t>::max();
        if (real <= -9223372036854775808.0)
            return std::numeric_limits<int64_t>::min();
        return static_cast<int64_t>(real);
    }
    return send<long long()>(value, SEL_("longLongValue"));
}

float readComponent(id dictionary, const char* key)
{
    id value = send<id(id)>(dictionary, SEL_("objectForKey:"), NSStr(key));
    if (!isNSNumber(value))
        return 0.0f;
    const float component = send<float()>(value, SEL_("floatValue"));
    return std::isnan(component) ? 0.0f : component;
}

} // namespace

id readPreference(const char* key)
{
    id defaults = send<id()>(objc_getClass("NSUserDefaults"), SEL_("standardUserDefaults"));
    return send<id(id, id)>(defaults, SEL_("objectForKey:inDomain:"), NSStr(key), CFSTR(kPreferenceDomain));
}

void loadSettings(CFNotificationCenterRef, void*, CFStringRef, const void*, CFDictionaryRef)
{
    AutoreleasePool pool;
    tweakSettings.enabled = readBool("enabled", false);
    tweakSettings.iconEffects = readBool("iconEffects", false);
    tweakSettings.widgetEffects = readBool("widgetEffects", false);
    tweakSettings.dockEffects = readBool("dockEffects", false);
    tweakSettings.notificationEffects = readBool("notificationEffects", false);
    tweakSettings.quickActionEffects = readBool("quickActionEffects", false);
    tweakSettings.libraryEffects = readBool("libraryEffects", false);
    tweakSettings.folderEffects = readBool("folderEffects", false);
    tweakSettings.spotlightEffects = readBool("spotlightEffects", false);
    tweakSettings.menuEffects = readBool("menuEffects", false);
    tweakSettings.iconRadius = readInteger("iconRadius", 22);
    tweakSettings.blurRadius = readInteger("blurRadius", 6);
    tweakSettings.blurSaturation = readInteger("blurSaturation", 10);
    tweakSettings.shadowRadius = readInteger("shadowRadius", 2);
    tweakSettings.shadowOpacity = readInteger("shadowOpacity", 5);
}

ShadowColor readShadowColor()
{
    AutoreleasePool pool;
    id stored = readPreference("shadowColor");
    if (!isNSDictionary(stored))
        return ShadowColor { 1.0f, 1.0f, 1.0f, 0.25f };
    return ShadowColor { readComponent(stored, "red"), readComponent(stored, "green"), readComponent(stored, "blue"),
        readComponent(stored, "alpha") };
}
