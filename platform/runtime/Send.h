#pragma once
// Messaging. send<Shape>(receiver, selector, args...) calls the implementation that the
// receiver's class has for the selector, with (receiver, selector, args...). The shape is
// written as a function type of the result and the arguments after the selector:
//
//     send<void(double)>(layer, sel("setCornerRadius:"), 22);
//     id colour = send<id()>(view, sel("backgroundColor"));
//
// Sending to no object calls nothing and yields a zero/false/null result. An unrecognised
// selector, or a shape other than the method's own, stops the process with a message naming
// the class, the selector and both signatures.
#include "platform/runtime/Provenance.h"
#include "platform/runtime/Runtime.h"

namespace runtime_detail {

// The slow path: finds the method for `sel` (filling the cache) and checks that it has the
// called signature. Stops the process for an unrecognised selector or another signature.
IMP resolve(Class cls, SEL sel, const Signature* called);

template<typename Shape>
struct Messenger;

template<typename R, typename... Args>
struct Messenger<R(Args...)> {
    using Fn = R (*)(id, SEL, Args...);

    static Fn lookup(Class cls, SEL sel)
    {
        constexpr const Signature* kCalled = signatureOf<Fn>();
        const uint32_t index = sel->index;
        if (index < cls->cacheSize) [[likely]] {
            const CacheEntry& entry = cls->cache[index];
            if (entry.signature == kCalled) [[likely]]
                return reinterpret_cast<Fn>(entry.imp);
#ifdef LUMIQA_OWN_SIGNATURES
            // A library built with hidden symbols holds its own copies of the signature
            // constants; its calls match the slot's alias. Elsewhere resolve() checks it, so the
            // inlined send of every other library stays as small as it can be.
            if (cls->aliases && cls->aliases[index] == kCalled)
                return reinterpret_cast<Fn>(entry.imp);
#endif
        }
        return reinterpret_cast<Fn>(resolve(cls, sel, kCalled));
    }

    static R call(Class cls, id self, SEL sel, Args... args)
    {
        // Zero unless a hooked method's replacement runs with provenance recording on.
        if (provenanceArmed()) [[unlikely]]
            return provenanceSend(lookup(cls, sel), self, sel, args...);
        return lookup(cls, sel)(self, sel, args...);
    }

    static R send(id self, SEL sel, Args... args)
    {
        if (!self)
            return R();
        return call(RuntimeAccess::isaOf(self), self, sel, args...);
    }

    // A send that starts the lookup at `startClass` (a superclass of self's class).
    static R sendSuper(Class startClass, id self, SEL sel, Args... args)
    {
        if (!self || !startClass)
            return R();
        return call(startClass, self, sel, args...);
    }
};

} // namespace runtime_detail

template<typename Shape, typename... Given>
inline decltype(auto) send(id self, SEL sel, Given&&... args)
{
    return runtime_detail::Messenger<Shape>::send(self, sel, std::forward<Given>(args)...);
}

// Sends as `[super ...]` would from a method defined by `cls` (its metaclass, for a class
// method): the lookup starts at cls's superclass.
template<typename Shape, typename... Given>
inline decltype(auto) sendSuper(Class cls, id self, SEL sel, Given&&... args)
{
    return runtime_detail::Messenger<Shape>::sendSuper(
        class_getSuperclass(cls), self, sel, std::forward<Given>(args)...);
}

// Interns a selector once per call site: SEL_("setCornerRadius:").
#define SEL_(name)                                                                                                     \
    ([]() -> SEL {                                                                                                     \
        static const SEL interned = sel_registerName(name);                                                            \
        return interned;                                                                                               \
    }())

inline SEL sel(const char* name) { return sel_registerName(name); }
