#pragma once
// The rows of a hook group and the installer that walks them.
//
// A group is a static table that reads like the list it implements, row for row, in the order
// the host needs:
//
//     { "SBDockView", adds<&dockOverlay>(), "overlayGlassView", "UIView" },         // property
//     { "SBDockView", "didMoveToWindow", dockDidMoveToWindow, &origDockDidMoveToWindow }, // method
//
// A method row names its replacement and the slot that receives the host's implementation;
// the two must share one shape, or the row does not compile. Every row has a slot (and every
// property row a key) of its own; the tables and their slots live for the life of the process.
#include "platform/substrate/Substrate.h"
#include "tweak/core/AddedProperties.h"

#include <span>

namespace lumiqa {

// The second column of a property row: adds<&key>() stores the property under `key`.
template<PropertyKey* Key>
constexpr PropertyAccessors adds()
{
    return propertyAccessors<Key>();
}

// One row of a hook group: a property addition or a method replacement on the class named in
// the first column.
class HookRow {
public:
    HookRow(const char* className, PropertyAccessors accessors, const char* propertyName, const char* declaredType)
        : m_className(className)
        , m_name(propertyName)
        , m_declaredType(declaredType)
        , m_accessors(accessors)
    {
    }

    template<typename R, typename... Args>
    HookRow(const char* className, const char* selector, R (*replacement)(id, SEL, Args...), SavedImp<R(Args...)>* slot)
        : m_className(className)
        , m_name(selector)
        , m_replacement(reinterpret_cast<IMP>(replacement))
        , m_slot(slot)
        , m_install(&installAs<R, Args...>)
    {
    }

    const char* className() const { return m_className; }
    const char* name() const { return m_name; } // the selector, or the added property's name

    // Adds the property to `cls`, or hands the replacement and the slot to MSHookMessageEx;
    // the hooking platform decides what no class or no method means.
    void install(Class cls) const;

private:
    using Installer = void (*)(Class, SEL, IMP, void*);

    template<typename R, typename... Args>
    static void installAs(Class cls, SEL sel, IMP replacement, void* slot)
    {
        MSHookMessageEx(
            cls, sel, reinterpret_cast<R (*)(id, SEL, Args...)>(replacement), static_cast<SavedImp<R(Args...)>*>(slot));
    }

    const char* m_className { nullptr };
    const char* m_name { nullptr };
    const char* m_declaredType { nullptr }; // property rows only: the class the property holds
    PropertyAccessors m_accessors {};
    IMP m_replacement { nullptr }; // method rows only, with their slot and installer
    void* m_slot { nullptr };
    Installer m_install { nullptr };
};

// Installs a group: walks the rows top to bottom, looks each class up by name once, when its
// first row is reached, and uses that result for all of its rows. Property rows add the
// property (nothing on no class); every method row goes through MSHookMessageEx, also when
// the class is missing.
void installHookTable(std::span<const HookRow> rows);

} // namespace lumiqa
