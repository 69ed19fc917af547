#pragma once
// The settings the tweak reads: the snapshot of the preference domain that every replaced
// method consults, and the inner-shadow colour that is read from the domain at each use. The
// keys, their kinds and their defaults are listed once, in SettingKeys.h.
//
// The snapshot is one per process, owned by the tweak for the life of the process, written
// only by loadSettings on the main thread (at start-up and on every change notification).
#include "platform/foundation/CFNotificationCenter.h"

#include <cstdint>

namespace lumiqa {

inline constexpr const char* kPreferenceDomain = "com.dravik.lumiqa";
inline constexpr const char* kPreferencesChangedNotification = "com.dravik.lumiqa/preferences.changed";

struct TweakSettings {
    bool enabled { false };
    bool iconEffects { false };
    bool widgetEffects { false };
    bool dockEffects { false };
    bool notificationEffects { false };
    bool quickActionEffects { false };
    bool libraryEffects { false };
    bool folderEffects { false };
    bool spotlightEffects { false };
    bool menuEffects { false };
    int64_t iconRadius { 0 };
    int64_t blurRadius { 0 };
    int64_t blurSaturation { 0 };
    int64_t shadowRadius { 0 };
    int64_t shadowOpacity { 0 };

    bool operator==(const TweakSettings&) const = default;
};

extern TweakSettings tweakSettings;

// Re-reads every key of the snapshot from the domain, in the order of the key table, storing
// each value (or its default) at once. Its shape is that of a notification callback, so the
// same function is both the start-up load and the change observer; it ignores every argument.
void loadSettings(CFNotificationCenterRef center = nullptr, void* observer = nullptr, CFStringRef name = nullptr,
    const void* object = nullptr, CFDictionaryRef userInfo = nullptr);

// The inner-shadow colour, components on the 0 to 1 scale used unchanged.
struct ShadowColor {
    float red;
    float green;
    float blue;
    float alpha;

    bool operator==(const ShadowColor&) const = default;
};

// Reads "shadowColor" from the domain now: its default when absent or not a colour dictionary;
// a component missing from the dictionary (or not a number) reads as 0.
ShadowColor readShadowColor();

// One key of the domain as stored, or none.
id readPreference(const char* key);
// The same with the key as a string object, for the reads repeated at every use.
id readPreference(id key);

} // namespace lumiqa
