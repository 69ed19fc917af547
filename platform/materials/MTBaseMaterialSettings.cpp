/*
 * Defines at run time the class that holds a material's drawing values, with one table, kKeys,
 * driving its ivars, its key lookup and its type checks. A write through setValue:forKey: finds
 * the table row for the key, checks the kind of the value, stores it in the row's ivar and raises
 * _changeCount; a read uses the same lookup and returns the ivar. MTMaterialLayer compares that
 * count with the one it noted after configuring, to tell whether the settings were written since.
 */
#include "platform/materials/MTBaseMaterialSettings.h"

#include "platform/foundation/NSNumber.h"
#include "platform/foundation/NSString.h"
#include "platform/foundation/SystemLog.h"
#include "platform/materials/internal/BaseSettingsAccess.h"
#include "platform/materials/internal/RecipeCatalog.h"
#include "platform/runtime/ClassTable.h"
#include "platform/runtime/ObjectMessages.h"

#include <array>
#include <iterator>
#include <vector>

namespace {

// Picks the check in acceptable and the wording in kindName. A new kind needs a case in both,
// since their fallbacks refuse the value and give an empty text.
enum class ValueKind { Number, Text, Colour };

struct SettingKey {
    const char* name;
    const char* ivar;
    ValueKind kind;
};

// keyIvars and keyStrings are matched to these rows by index alone. Each ivar name is the key with
// an underscore in front, which init relies on when it builds ivar names from recipe keys.
constexpr SettingKey kKeys[] = {
    { "blurRadius", "_blurRadius", ValueKind::Number },
    { "zoom", "_zoom", ValueKind::Number },
    { "saturation", "_saturation", ValueKind::Number },
    { "brightness", "_brightness", ValueKind::Number },
    { "luminanceAmount", "_luminanceAmount", ValueKind::Number },
    { "blurInputQuality", "_blurInputQuality", ValueKind::Text },
    { "tintColor", "_tintColor", ValueKind::Colour },
};

// The ivar of each key, in the order of kKeys; subclasses keep them where they are.
const std::array<Ivar, std::size(kKeys)>& keyIvars()
{
    // The lookup needs the finished class, so it must not run while MTBaseMaterialSettingsClass()
    // is still defining it; settingIvars, which does run then, reads only the names in kKeys.
    static const auto ivars = [] {
        std::array<Ivar, std::size(kKeys)> found {};
        for (size_t i = 0; i < std::size(kKeys); ++i)
            found[i] = class_getInstanceVariable(MTBaseMaterialSettingsClass(), kKeys[i].ivar);
        return found;
    }();
    return ivars;
}

// `key` must be an element of kKeys itself, not a copy, because its index comes from its address:
// the "saturation" row lies two past the start, which gives the third ivar.
Ivar ivarOf(const SettingKey& key) { return keyIvars()[static_cast<size_t>(&key - kKeys)]; }

Ivar changeCountIvar()
{
    static const Ivar ivar = class_getInstanceVariable(MTBaseMaterialSettingsClass(), "_changeCount");
    return ivar;
}

const SettingKey* keyNamed(std::string_view name)
{
    for (const SettingKey& key : kKeys) {
        if (name == key.name)
            return &key;
    }
    return nullptr;
}

// The keys as string objects, in the order of kKeys, made once.
const std::array<Ref<Object>, std::size(kKeys)>& keyStrings()
{
    static const auto strings = [] {
        std::array<Ref<Object>, std::size(kKeys)> made;
        for (size_t i = 0; i < std::size(kKeys); ++i)
            made[i] = NSStrRef(kKeys[i].name);
        return made;
    }();
    return strings;
}

// The setting `key` names: one of the kept key strings is known by its identity.
const SettingKey* keyOf(id key)
{
    const auto& kept = keyStrings();
    for (size_t i = 0; i < kept.size(); ++i) {
        if (kept[i].get() == key)
            return &kKeys[i];
    }
    // A string made elsewhere with the same letters misses the identity test and is matched by its
    // characters here.
    return isNSString(key) ? keyNamed(NSStringView(key)) : nullptr;
}

bool acceptable(const SettingKey& key, id value)
{
    // None passes for every kind, which lets a caller clear a setting. It also means that a
    // refused value is an object, so the log line in setValueForKey can name its class.
    if (!value)
        return true;
    switch (key.kind) {
    case ValueKind::Number: return isNSNumber(value);
    case ValueKind::Text: return isNSString(value);
    // A colour is judged by the message it answers, not by its class.
    case ValueKind::Colour: return respondsTo(value, SEL_("getRed:green:blue:alpha:"));
    }
    return false;
}

const char* kindName(ValueKind kind)
{
    switch (kind) {
    case ValueKind::Number: return "a number";
    case ValueKind::Text: return "text";
    case ValueKind::Colour: return "a colour";
    }
    return "";
}

std::string keyText(id key)
{
    return isNSString(key) ? "\"" + std::string(NSStringView(key)) + "\"" : "a key that is no string";
}

void setValueForKey(id self, SEL, id value, id key)
{
    const SettingKey* known = keyOf(key);
    if (!known) {
        device::systemLog("MTBaseMaterialSettings: setValue:forKey: refused for " + keyText(key) + ": no such setting");
        return;
    }
    if (!acceptable(*known, value)) {
        device::systemLog("MTBaseMaterialSettings: setValue:forKey: refused for \"" + std::string(known->name)
            + "\": a value of class " + object_getClassName(value) + " is not " + kindName(known->kind));
        return;
    }
    object_setIvar(self, ivarOf(*known), value);
    // Only an accepted write is counted, even one that stores the same value again. If a layer
    // noted 7 after configuring and a later write sets zoom, the count is 8 and the layer's next
    // configuration writes the recipe again.
    ++object_ivarStorage<unsigned long>(self, changeCountIvar());
}

id valueForKey(id self, SEL, id key)
{
    const SettingKey* known = keyOf(key);
    if (!known) {
        device::systemLog("MTBaseMaterialSettings: valueForKey: " + keyText(key) + " is no setting");
        return nullptr;
    }
    return object_getIvar(self, ivarOf(*known));
}

// New settings describe the clear material, so a layer drawn before any recipe is set leaves
// its backdrop as it is.
id init(id self, SEL cmd)
{
    self = sendSuper<id()>(MTBaseMaterialSettingsClass(), self, cmd);
    // These writes go straight to the ivars, so they skip the kind check and are not counted as
    // changes. The key "zoom" becomes the ivar name "_zoom".
    for (const auto& [key, value] : device::materials::RecipeCatalog::clearRecipe().values)
        object_setIvar(self, class_getInstanceVariable(object_getClass(self), ("_" + key).c_str()), value.get());
    return self;
}

// An object ivar for each setting, then the count of changes.
std::vector<IvarRow> settingIvars()
{
    std::vector<IvarRow> ivars;
    for (const SettingKey& key : kKeys)
        ivars.push_back(objectIvar(key.ivar));
    ivars.push_back(scalarIvar<unsigned long>("_changeCount"));
    return ivars;
}

} // namespace

Class MTBaseMaterialSettingsClass()
{
    static Class cls = defineClass({
        .name = "MTBaseMaterialSettings",
        .superclass = objc_getClass("NSObject"),
        .ivars = settingIvars(),
        .methods = {
            { "init", init },
            { "setValue:forKey:", setValueForKey },
            { "valueForKey:", valueForKey },
        },
    });
    return cls;
}

namespace device {

namespace materials {

unsigned long baseSettingsChangeCount(id settings)
{
    // Objects of another class have no such ivar, so the class is checked before the storage is
    // read.
    if (!object_isKindOfClass(settings, MTBaseMaterialSettingsClass()))
        return 0;
    return object_ivarStorage<unsigned long>(settings, changeCountIvar());
}

// Answers the kept string object that keyOf recognises by identity, or null for an unknown name.
// keyStrings goes on holding the reference; the caller only borrows it.
id baseSettingsKey(std::string_view name)
{
    const SettingKey* known = keyNamed(name);
    return known ? keyStrings()[static_cast<size_t>(known - kKeys)].get() : nullptr;
}

} // namespace materials

const std::vector<std::string>& materialSettingKeys()
{
    static const std::vector<std::string> keys = [] {
        std::vector<std::string> names;
        for (const SettingKey& key : kKeys)
            names.emplace_back(key.name);
        return names;
    }();
    return keys;
}

} // namespace device
