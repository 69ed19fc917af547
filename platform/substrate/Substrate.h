#pragma once
// The hooking call. MSHookMessageEx(cls, sel, replacement, &slot) makes `replacement` what
// instances of `cls` run for `sel`, and leaves in `slot` what they ran before:
//
//  - a method `cls` defines itself is replaced; the slot gets its previous implementation;
//  - a method only a superclass defines is added to `cls`; the slot gets a call that looks up
//    the superclass's current implementation at each call, so a later hook on the superclass
//    is still reached, and the superclass itself is never changed;
//  - no class, no selector, or a selector nothing in the chain defines installs nothing,
//    leaves the slot empty and writes one log line.
//
// The replacement and its slot share one shape, so they cannot drift apart. Calling the
// saved implementation reads like the original call: orig(self, _cmd, args...).
#include "platform/runtime/Send.h"

#include <string>
#include <vector>

template<typename Shape>
class SavedImp;

template<typename R, typename... Args>
class SavedImp<R(Args...)> {
public:
    using Fn = R (*)(id, SEL, Args...);

    R operator()(id self, SEL cmd, Args... args) const
    {
        if (m_superclass) [[unlikely]]
            return callSuper(self, cmd, args...);
        return m_imp(self, cmd, args...);
    }

    // False until a hook has been installed through this slot.
    bool isInstalled() const { return m_imp || m_superclass; }

    // What the slot holds: the previous implementation, or null when it calls up the chain.
    Fn previousImplementation() const { return m_imp; }

private:
    // Kept out of line so that the common case, a saved implementation, stays a plain tail call.
    [[gnu::noinline]] R callSuper(id self, SEL cmd, Args... args) const
    {
        return runtime_detail::Messenger<R(Args...)>::sendSuper(m_superclass, self, cmd, args...);
    }

    template<typename R2, typename... A2>
    friend void MSHookMessageEx(Class, SEL, R2 (*)(id, SEL, A2...), SavedImp<R2(A2...)>*);

    Fn m_imp { nullptr };
    Class m_superclass { nullptr };
};

// One call the hooking platform received, installed or not, in order.
struct HookCall {
    std::string className; // empty when the call named no class
    std::string selector;
    bool installed;
};

namespace substrate_detail {

struct HookResult {
    IMP previous { nullptr };
    Class superclass { nullptr }; // set when the method was added over an inherited one
    bool installed { false };
};

HookResult hookMessage(Class cls, SEL sel, IMP replacement, const Signature* signature);

} // namespace substrate_detail

template<typename R, typename... Args>
void MSHookMessageEx(Class cls, SEL sel, R (*replacement)(id, SEL, Args...), SavedImp<R(Args...)>* slot)
{
    auto result = substrate_detail::hookMessage(
        cls, sel, reinterpret_cast<IMP>(replacement), signatureOf<R (*)(id, SEL, Args...)>());
    if (!slot || !result.installed)
        return;
    slot->m_imp = reinterpret_cast<R (*)(id, SEL, Args...)>(result.previous);
    slot->m_superclass = result.superclass;
}

// Every call MSHookMessageEx received in this process, oldest first.
const std::vector<HookCall>& substrateHookCalls();
