/*
 * Builds the PSSpecifier class at run time: a C++ struct holds each row's state, plain functions
 * serve as the methods, and one table ties them to their selectors. The factory fills the struct
 * fields directly; later changes go through the setters or the property dictionary. Fields and
 * dictionary are separate stores, so setting a "label" or "cell" property leaves the name and cell
 * type as they were, and code that wants both must set both. The cell names used in plists are
 * translated to numbers here as well.
 */
#include "platform/preferences/PSSpecifier.h"

#include "platform/foundation/CollectionMessages.h"
#include "platform/foundation/NSDictionary.h"
#include "platform/foundation/NSString.h"
#include "platform/preferences/SpecifierMessages.h"
#include "platform/runtime/ClassTable.h"

#include <array>
#include <utility>

namespace {

// Per-instance state, constructed with the object through the native layout given in the class
// table. The initialisers matter for a specifier made with plain alloc and init: it has an empty
// dictionary, no target, no selectors and the group cell type.
struct SpecifierObject : Object {
    Ref<Object> name;
    Ref<Object> properties { adopt(class_createInstance(NSMutableDictionaryClass())) };
    Weak<Object> target;
    SEL action { nullptr };
    SEL setter { nullptr };
    SEL getter { nullptr };
    Class detail { nullptr };
    Class cellClass { nullptr };
    long cellType { PSGroupCell };
};

// Unchecked cast, valid only for instances of PSSpecifier or a class derived from it.
SpecifierObject* asSpecifier(id self) { return static_cast<SpecifierObject*>(self); }

// Allocates through `cls`, so the message sent to a subclass makes an instance of that subclass.
// The edit class, the last argument, is accepted but not kept, and the action stays null until
// setAction: is sent.
id preferenceSpecifier(id cls, SEL, id name, id target, SEL setter, SEL getter, Class detail, long cellType, Class)
{
    id made = send<id()>(send<id()>(cls, SEL_("alloc")), SEL_("init"));
    SpecifierObject* specifier = asSpecifier(made);
    // `copy` returns an owned object, which `adopt` takes over without a further retain. Copying
    // also keeps the name fixed if the caller passed a mutable string and changes it later.
    specifier->name = adopt(send<id()>(name, SEL_("copy")));
    specifier->target = Weak<Object>(target);
    // With both selectors null, as the plist reader passes them, the row reads and stores its
    // value through the target's standard preference methods.
    specifier->setter = setter ? setter : SEL_("setPreferenceValue:specifier:");
    specifier->getter = getter ? getter : SEL_("readPreferenceValue:");
    specifier->detail = detail;
    specifier->cellType = cellType;
    return made->autorelease();
}

id name(id self, SEL) { return asSpecifier(self)->name.get(); }
void setName(id self, SEL, id name) { asSpecifier(self)->name = adopt(send<id()>(name, SEL_("copy"))); }

id properties(id self, SEL) { return asSpecifier(self)->properties.get(); }
id propertyForKey(id self, SEL, id key) { return objectForKey(asSpecifier(self)->properties.get(), key); }
void setPropertyForKey(id self, SEL, id value, id key)
{
    setObjectForKey(asSpecifier(self)->properties.get(), value, key);
}
void removePropertyForKey(id self, SEL, id key)
{
    send<void(id)>(asSpecifier(self)->properties.get(), SEL_("removeObjectForKey:"), key);
}

id identifier(id self, SEL)
{
    // With two arguments this is the sender from SpecifierMessages.h, not the method function
    // above, so a subclass's propertyForKey: takes part, as does its `name` in the fallback. An
    // "id" that is not a string counts as absent.
    id given = propertyForKey(self, NSStr("id"));
    return isNSString(given) ? given : send<id()>(self, SEL_("name"));
}

long cellType(id self, SEL) { return asSpecifier(self)->cellType; }
void setCellType(id self, SEL, long type) { asSpecifier(self)->cellType = type; }
Class detailControllerClass(id self, SEL) { return asSpecifier(self)->detail; }
void setDetailControllerClass(id self, SEL, Class cls) { asSpecifier(self)->detail = cls; }
Class cellClass(id self, SEL) { return asSpecifier(self)->cellClass; }
void setCellClass(id self, SEL, Class cls) { asSpecifier(self)->cellClass = cls; }
id target(id self, SEL) { return asSpecifier(self)->target.get(); }
void setTarget(id self, SEL, id target) { asSpecifier(self)->target = Weak<Object>(target); }
SEL action(id self, SEL) { return asSpecifier(self)->action; }
void setAction(id self, SEL, SEL action) { asSpecifier(self)->action = action; }
SEL setter(id self, SEL) { return asSpecifier(self)->setter; }
SEL getter(id self, SEL) { return asSpecifier(self)->getter; }

} // namespace

// Matches the whole name, case included, and writes `type` only on a match. A caller can therefore
// preset a fallback: with `type` at 7, "PSSwitchCell" changes it to 6 and returns true, while an
// unknown name returns false and leaves 7.
bool PSCellTypeFromName(std::string_view name, long& type)
{
    static constexpr std::array<std::pair<std::string_view, PSCellType>, 5> kNames { {
        { "PSGroupCell", PSGroupCell },
        { "PSLinkCell", PSLinkCell },
        { "PSSwitchCell", PSSwitchCell },
        { "PSStaticTextCell", PSStaticTextCell },
        { "PSButtonCell", PSButtonCell },
    } };
    for (const auto& [known, value] : kNames) {
        if (known == name) {
            type = value;
            return true;
        }
    }
    return false;
}

Class PSSpecifierClass()
{
    // The static makes the first call define and register the class and later calls return the
    // same one; a second definition under this name would stop the process in defineClass.
    static Class cls = defineClass({
        .name = "PSSpecifier",
        .superclass = objc_getClass("NSObject"),
        .methods = {
            { "name", name },
            { "setName:", setName },
            { "properties", properties },
            { "propertyForKey:", propertyForKey },
            { "setProperty:forKey:", setPropertyForKey },
            { "removePropertyForKey:", removePropertyForKey },
            { "identifier", identifier },
            { "cellType", cellType },
            { "setCellType:", setCellType },
            { "detailControllerClass", detailControllerClass },
            { "setDetailControllerClass:", setDetailControllerClass },
            { "cellClass", cellClass },
            { "setCellClass:", setCellClass },
            { "target", target },
            { "setTarget:", setTarget },
            { "action", action },
            { "setAction:", setAction },
            { "setter", setter },
            { "getter", getter },
        },
        .classMethods = {
            { "preferenceSpecifierNamed:target:set:get:detail:cell:edit:", preferenceSpecifier },
        },
        .native = nativeLayoutOf<SpecifierObject>(),
    });
    return cls;
}
