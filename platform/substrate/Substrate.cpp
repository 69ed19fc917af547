/*
 * Installs a method replacement and keeps a log of the calls that asked for one. hookMessage notes
 * the call, then either swaps the class's own method or adds an override above an inherited one.
 * Its result tells the template in the header what to put in the caller's slot: a previous
 * implementation or a superclass to call.
 */
#include "platform/substrate/Substrate.h"

#include "platform/foundation/SystemLog.h"

namespace {

std::vector<HookCall>& hookCalls()
{
    static std::vector<HookCall> calls;
    return calls;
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
