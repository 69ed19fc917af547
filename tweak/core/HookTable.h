#pragma once
// The rows of a hook group and the installer that walks them.
//
// A group is a static table that reads like the list it implements, row for row, in the order
// the host needs:
//
//     { "SBDockView", adds<&dockOverlayKey>, "overlayGlassView", "UIView" },  // a property row
//     { "SBDockView", "didMoveToWindow", dockDidMoveToWindowHook() },         // a method row
//
// A method row's MethodHook is built by hook(&replacement, &slot): the replacement and its
// SavedImp slot must share one shape, or the call does not compile. Every row has a slot (and
// every property row a key) of its own. The tables and the slots they point to live for the
// life of the process.
#include "platform/substrate/Substrate.h"
#include "tweak/core/AddedProperties.h"

#include <span>

// A replacement and its saved-implementation slot, with the shape they share erased until
// installation.
class MethodHook {
public:
    MethodHook() = default;

    template<typename R, typename... Args>
    MethodHook(R (*replacement)(id, SEL, Args...), SavedImp<R(Args...)>* slot)
        : m_replacement(reinterpret_cast<IMP>(replacement))
        , m_slot(slot)
        , m_install(&installAs<R, Args...>)
    {
    }

    // Hands the replacement and the slot to MSHookMessageEx, whatever `cls` is: the hooking
    // platform decides what no class or no method means.
    void install(Class cls, SEL sel) const
    {
        if (m_install)
            m_install(cls, sel, m_replacement, m_slot);
    }

private:
    using Installer = void (*)(Class, SEL, IMP, void*);

    template<typename R, typename... Args>
    static void installAs(Class cls, SEL sel, IMP replacement, void* slot)
    {
        MSHookMessageEx(cls, sel, reinterpret_cast<R (*)(id, SEL, Args...)>(replacement),
            static_cast<SavedImp<R(Args...)>*>(slot));
    }

    IMP m_replacement { nullptr };
    void* m_slot { nullptr };
    Installer m_install { nullptr };
};

// The piece of a method row: hook(&replacement, &slot).
template<typename R, typename... Args>
MethodHook hook(R (*replacement)(id, SEL, Args...), SavedImp<R(Args...)>* slot)
{
    return MethodHook(replacement, slot);
}

// The second column of a property row: adds<&key> stores the property under `key`.
template<PropertyKey* Key>
inline constexpr PropertyAccessors adds = propertyAccessors<Key>;

// One row of a hook group: a property addition or a method replacement on the class named in
// the first column.
struct HookRow {
    HookRow(const char* className, PropertyAccessors accessors, const char* propertyName, const char* declaredType)
        : className(className)
        , name(propertyName)
        , declaredType(declaredType)
        , accessors(accessors)
    {
    }
    HookRow(const char* className, const char* selector, MethodHook method)
        : className(className)
        , name(selector)
        , method(method)
    {
    }

    bool addsProperty() const { return declaredType != nullptr; }

    const char* className { nullptr };
    const char* name { nullptr }; // the selector, or the added property's name
    const char* declaredType { nullptr }; // property rows only: the class the property holds
    PropertyAccessors accessors {};
    MethodHook method {}; // method rows only
};

// Installs a group: walks the rows top to bottom, looks each class up by name once, when its
// first row is reached, and uses that result for all of its rows. Property rows add the
// property (nothing on no class); every method row goes through MSHookMessageEx, also when
// the class is missing.
void installHookTable(std::span<const HookRow> rows);
