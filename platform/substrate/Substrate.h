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
        if (m_imp) [[likely]]
            return m_imp(self, cmd, args...);
        return callSlow(self, cmd, args...);
    }

    // False until a hook has been installed through this slot.
    bool isInstalled() const { return m_imp || m_superclass || m_recordedImp; }

    // What the slot holds: the previous implementation, or null when it calls up the chain.
    Fn previousImplementation() const { return m_imp ? m_imp : m_recordedImp; }

private:
    // Kept out of line so that the common case, a saved implementation, stays a plain tail call.
    // With provenance recording on, every call comes here: the host's own implementation runs
    // with recording off, so only what the replacement itself sets is put down to it.
    [[gnu::noinline]] R callSlow(id self, SEL cmd, Args... args) const
    {
        ProvenanceDisarm host;
        if (m_superclass)
            return runtime_detail::Messenger<R(Args...)>::sendSuper(m_superclass, self, cmd, args...);
        return m_recordedImp(self, cmd, args...);
    }

    template<typename R2, typename... A2>
    friend void MSHookMessageEx(Class, SEL, R2 (*)(id, SEL, A2...), SavedImp<R2(A2...)>*);

    Fn m_imp { nullptr };
    Class m_superclass { nullptr };
    Fn m_recordedImp { nullptr }; // the previous implementation, when recording provenance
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

// A hook installed while provenance is recorded: the class's method table holds `entry`, a
// shared function per shape that marks the replacement's run and then calls it.
struct RecordedHook {
    Class cls;
    SEL sel;
    IMP replacement;
    IMP entry;
    std::string name; // "-[SBDockView layoutSubviews]"
};

void addRecordedHook(Class cls, SEL sel, IMP replacement, IMP entry);
// The hook `entry` was reached for when `self` received `cmd`.
const RecordedHook& enteredHook(id self, SEL cmd, IMP entry);

template<typename Shape>
struct RecordedEntry;

template<typename R, typename... Args>
struct RecordedEntry<R(Args...)> {
    static R call(id self, SEL cmd, Args... args)
    {
        const RecordedHook& hook = enteredHook(self, cmd, reinterpret_cast<IMP>(&call));
        ProvenanceFrame frame(hook.name.c_str(), self, cmd, &hook);
        return reinterpret_cast<R (*)(id, SEL, Args...)>(hook.replacement)(self, cmd, args...);
    }
};

} // namespace substrate_detail

template<typename R, typename... Args>
void MSHookMessageEx(Class cls, SEL sel, R (*replacement)(id, SEL, Args...), SavedImp<R(Args...)>* slot)
{
    const bool recorded = provenance_isRecording();
    IMP installed = recorded ? reinterpret_cast<IMP>(&substrate_detail::RecordedEntry<R(Args...)>::call)
                             : reinterpret_cast<IMP>(replacement);
    auto result = substrate_detail::hookMessage(cls, sel, installed, signatureOf<R (*)(id, SEL, Args...)>());
    if (!result.installed)
        return;
    if (recorded)
        substrate_detail::addRecordedHook(cls, sel, reinterpret_cast<IMP>(replacement), installed);
    if (!slot)
        return;
    auto previous = reinterpret_cast<R (*)(id, SEL, Args...)>(result.previous);
    slot->m_imp = recorded ? nullptr : previous;
    slot->m_recordedImp = recorded ? previous : nullptr;
    slot->m_superclass = result.superclass;
}

// Every call MSHookMessageEx received in this process, oldest first.
const std::vector<HookCall>& substrateHookCalls();
