#include "platform/substrate/Substrate.h"

#include "platform/foundation/SystemLog.h"

#include <deque>

namespace {

std::vector<HookCall>& hookCalls()
{
    static std::vector<HookCall> calls;
    return calls;
}

// Stable addresses: frames keep a pointer to their hook.
std::deque<substrate_detail::RecordedHook>& recordedHooks()
{
    static std::deque<substrate_detail::RecordedHook> hooks;
    return hooks;
}

} // namespace

const std::vector<HookCall>& substrateHookCalls() { return hookCalls(); }

namespace substrate_detail {

HookResult hookMessage(Class cls, SEL sel, IMP replacement, const Signature* signature)
{
    const char* selectorName = sel ? sel_getName(sel) : "";
    // Noted before the checks, so a failed call stays in the log with installed false. The
    // reference holds only until the vector grows again.
    HookCall& record = hookCalls().emplace_back(HookCall { cls ? class_getName(cls) : "", selectorName, false });
    if (!cls || !sel || !replacement) {
        device::systemLog(std::string("MSHookMessageEx: no class to hook for ") + selectorName);
        return {};
    }

    // Looks at this class alone. Changing a method found in a superclass would change it for that
    // class's other subclasses too.
    if (Method own = class_getOwnMethod(cls, sel)) {
        record.installed = true;
        return HookResult { method_setImplementation(own, replacement, signature), nullptr, true };
    }
    Method inherited = class_getInstanceMethod(cls, sel);
    if (!inherited) {
        device::systemLog(std::string("MSHookMessageEx: ") + class_getName(cls) + " has no method " + selectorName);
        return {};
    }
    // The override is added under the inherited signature, so a replacement of another shape would
    // be called with arguments it does not expect.
    if (!sameSignature(method_getSignature(inherited), signature)) {
        runtimeFatal(std::string("MSHookMessageEx: replacement for -[") + class_getName(cls) + " " + selectorName
            + "] has the signature " + signatureName(signature) + " but the method has "
            + signatureName(method_getSignature(inherited)));
    }
    // Under the inherited method's own signature constant, so its callers stay on the fast path.
    class_addMethod(cls, sel, replacement, method_getSignature(inherited), method_getTypeEncoding(inherited));
    record.installed = true;
    // There is no previous implementation to give; the superclass makes the slot look up the chain
    // at each call.
    return HookResult { nullptr, class_getSuperclass(cls), true };
}

} // namespace substrate_detail

namespace substrate_detail {

void addRecordedHook(Class cls, SEL sel, IMP replacement, IMP entry)
{
    const char* sign = class_isMetaClass(cls) ? "+" : "-";
    recordedHooks().push_back(RecordedHook {
        cls, sel, replacement, entry, std::string(sign) + "[" + class_getName(cls) + " " + sel_getName(sel) + "]" });
}

const RecordedHook& enteredHook(id self, SEL cmd, IMP entry)
{
    // A replacement that calls its saved implementation enters the next hook of the same
    // message on the same receiver: an earlier hook of that class, or one up the chain.
    const RecordedHook* outer = nullptr;
    if (const ProvenanceFrame* frame = ProvenanceFrame::innermost();
        frame && frame->receiver == self && frame->sel == cmd)
        outer = static_cast<const RecordedHook*>(frame->tag);
    const auto& hooks = recordedHooks();
    for (Class cls = outer ? outer->cls : object_getClass(self); cls; cls = class_getSuperclass(cls)) {
        for (auto hook = hooks.rbegin(); hook != hooks.rend(); ++hook) {
            if (hook->cls != cls || hook->sel != cmd || hook->entry != entry)
                continue;
            if (outer) {
                // Skips the outer hook and those installed after it on this class.
                if (&*hook == outer)
                    outer = nullptr;
                continue;
            }
            return *hook;
        }
        outer = nullptr;
    }
    runtimeFatal(
        std::string("MSHookMessageEx: no recorded hook for ") + sel_getName(cmd) + " on " + object_getClassName(self));
}

} // namespace substrate_detail
