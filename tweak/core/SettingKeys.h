#pragma once
// The keys of the preference domain, one row each: the snapshot field it fills, its kind and
// the default that applies while the key is absent. The snapshot's keys come in the order
// loadSettings reads them; "shadowColor" is read at each use instead and has no field. This
// table is the one place the defaults live.
#include "tweak/core/Settings.h"

#include <string_view>

namespace lumiqa {

enum class SettingKind { Switch, Integer, Colour };

struct SettingKey {
    constexpr SettingKey(const char* name, bool TweakSettings::*field, bool fallback)
        : key(name)
        , kind(SettingKind::Switch)
        , switchField(field)
        , defaultSwitch(fallback)
    {
    }
    constexpr SettingKey(const char* name, int64_t TweakSettings::*field, int64_t fallback)
        : key(name)
        , kind(SettingKind::Integer)
        , integerField(field)
        , defaultInteger(fallback)
    {
    }
    constexpr SettingKey(const char* name, ShadowColor fallback)
        : key(name)
        , kind(SettingKind::Colour)
        , defaultColour(fallback)
    {
    }

    const char* key;
    SettingKind kind;
    bool TweakSettings::*switchField { nullptr };
    bool defaultSwitch { false };
    int64_t TweakSettings::*integerField { nullptr };
    int64_t defaultInteger { 0 };
    ShadowColor defaultColour {};
};

inline constexpr SettingKey kSettingKeys[] = {
    { "enabled", &TweakSettings::enabled, false },
    { "iconEffects", &TweakSettings::iconEffects, false },
    { "widgetEffects", &TweakSettings::widgetEffects, false },
    { "dockEffects", &TweakSettings::dockEffects, false },
    { "notificationEffects", &TweakSettings::notificationEffects, false },
    { "quickActionEffects", &TweakSettings::quickActionEffects, false },
    { "libraryEffects", &TweakSettings::libraryEffects, false },
    { "folderEffects", &TweakSettings::folderEffects, false },
    { "spotlightEffects", &TweakSettings::spotlightEffects, false },
    { "menuEffects", &TweakSettings::menuEffects, false },
    { "iconRadius", &TweakSettings::iconRadius, 22 },
    { "blurRadius", &TweakSettings::blurRadius, 6 },
    { "blurSaturation", &TweakSettings::blurSaturation, 10 },
    { "shadowRadius", &TweakSettings::shadowRadius, 2 },
    { "shadowOpacity", &TweakSettings::shadowOpacity, 5 },
    { "shadowColor", ShadowColor { 1.0f, 1.0f, 1.0f, 0.25f } },
};

// The row of `key`; a name the table does not hold does not compile where it is constant.
constexpr const SettingKey& settingKey(std::string_view key)
{
    for (const SettingKey& row : kSettingKeys) {
        if (row.key == key)
            return row;
    }
    throw "not a key of the preference domain";
}

} // namespace lumiqa
