#include "tweak/core/Settings.h"

#include "tweak/core/KeptClass.h"
#include "tweak/core/SettingKeys.h"

#include "platform/foundation/CollectionMessages.h"
#include "platform/foundation/DefaultsMessages.h"
#include "platform/foundation/NSDictionary.h"
#include "platform/foundation/NSNumber.h"
#include "platform/foundation/NSString.h"

#include <cmath>
#include <limits>

namespace lumiqa {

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
        const double real = doubleValueOf(value);
        return std::isnan(real) ? fallback : real != 0;
    }
    return longLongValueOf(value) != 0;
}

// Whole numbers are taken as they are; reals truncate toward zero and saturate at the ends
// of the 64-bit range.
int64_t readInteger(const char* key, int64_t fallback)
{
    id value = readPreference(key);
    if (!isNSNumber(value))
        return fallback;
    if (NSNumberKindOf(value) == NSNumberKind::Real) {
        const double real = doubleValueOf(value);
        if (std::isnan(real))
            return fallback;
        if (real >= 9223372036854775807.0)
            return std::numeric_limits<int64_t>::max();
        if (real <= -9223372036854775808.0)
            return std::numeric_limits<int64_t>::min();
        return static_cast<int64_t>(real);
    }
    return longLongValueOf(value);
}

float readComponent(id dictionary, const char* key)
{
    id value = objectForKey(dictionary, NSStr(key));
    if (!isNSNumber(value))
        return 0.0f;
    const float component = floatValueOf(value);
    return std::isnan(component) ? 0.0f : component;
}

} // namespace

id readPreference(const char* key) { return readPreference(NSStr(key)); }

id readPreference(id key)
{
    id defaults = standardUserDefaults();
    return objectForKeyInDomain(defaults, key, CFSTR(kPreferenceDomain));
}

void loadSettings(CFNotificationCenterRef, void*, CFStringRef, const void*, CFDictionaryRef)
{
    AutoreleasePool pool;
    // One read per key, each stored before the next is read.
    for (const SettingKey& row : kSettingKeys) {
        switch (row.kind) {
        case SettingKind::Switch: tweakSettings.*row.switchField = readBool(row.key, row.defaultSwitch); break;
        case SettingKind::Integer: tweakSettings.*row.integerField = readInteger(row.key, row.defaultInteger); break;
        case SettingKind::Colour: break; // read at each use
        }
    }
}

ShadowColor readShadowColor()
{
    constexpr ShadowColor kDefaultColour = settingKey("shadowColor").defaultColour;
    AutoreleasePool pool;
    id stored = readPreference(CFSTR("shadowColor"));
    if (!isNSDictionary(stored))
        return kDefaultColour;
    return ShadowColor { readComponent(stored, "red"), readComponent(stored, "green"), readComponent(stored, "blue"),
        readComponent(stored, "alpha") };
}

} // namespace lumiqa
