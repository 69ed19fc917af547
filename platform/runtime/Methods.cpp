// Method tables, the dispatch cache and its flushing.
//
// Each class has a dense cache indexed by selector index. A slot holds what a send of that
// selector to the class's instances calls; it is filled on the first send and cleared when a
// change can make it stale: a method added to the class or a superclass, or a method's
// implementation replaced.
#include "platform/runtime/Send.h"
#include "platform/runtime/internal/ClassData.h"

#include <cstdio>

namespace runtime_detail {

uint32_t selectorCount();

namespace {

Method findMethod(Class cls, SEL sel)
{
    for (Class walk = cls; walk; walk = dataOf(walk).superclass) {
        auto& methods = dataOf(walk).methods;
        auto found = methods.find(sel);
        if (found != methods.end())
            return found->second.get();
    }
    return nullptr;
}

void growCache(Class cls, uint32_t needed)
{
    uint32_t size = std::max<uint32_t>(needed, selectorCount());
    size = std::max<uint32_t>(size + size / 4, 64);
    auto* grown = new CacheEntry[size]();
    std::copy(cls->cache, cls->cache + cls->cacheSize, grown);
    delete[] cls->cache;
    cls->cache = grown;
    if (cls->aliases) {
        auto* aliases = new const Signature*[size]();
        std::copy(cls->aliases, cls->aliases + cls->cacheSize, aliases);
        delete[] cls->aliases;
        cls->aliases = aliases;
    }
    cls->cacheSize = size;
}

std::string describeCall(Class cls, SEL sel)
{
    const bool classMethod = class_isMetaClass(cls);
    return std::string(classMethod ? "+[" : "-[") + class_getName(cls) + " " + sel_getName(sel) + "]";
}

} // namespace

void flushInheritors(Class cls, SEL sel)
{
    if (sel->index < cls->cacheSize) {
        cls->cache[sel->index] = CacheEntry {};
        if (cls->aliases)
            cls->aliases[sel->index] = nullptr;
    }
    for (Class subclass : dataOf(cls).subclasses) {
        if (!dataOf(subclass).methods.count(sel))
            flushInheritors(subclass, sel);
    }
}

IMP resolve(Class cls, SEL sel, const Signature* called)
{
    // Another library's copy of the slot's signature, seen before: the slot answers.
    if (cls->aliases && sel->index < cls->cacheSize && cls->aliases[sel->index] == called)
        return cls->cache[sel->index].imp;
    Method method = findMethod(cls, sel);
    if (!method) {
        runtimeFatal(describeCall(cls, sel) + ": unrecognized selector sent to "
            + (class_isMetaClass(cls) ? "class" : "instance") + ", called as " + signatureName(called));
    }
    if (!sameSignature(method->signature, called)) {
        runtimeFatal(describeCall(cls, sel) + " has the signature " + signatureName(method->signature)
            + " but was called as " + signatureName(called));
    }
    if (sel->index >= cls->cacheSize)
        growCache(cls, sel->index + 1);
    CacheEntry& entry = cls->cache[sel->index];
    if (entry.imp != method->imp || entry.signature != method->signature) {
        entry = CacheEntry { method->imp, method->signature };
        if (cls->aliases)
            cls->aliases[sel->index] = nullptr;
    }
    // A call with another copy of the method's signature becomes the slot's alias, so calls from
    // both libraries stay in the cache.
    if (called != method->signature) {
        if (!cls->aliases)
            cls->aliases = new const Signature*[cls->cacheSize]();
        cls->aliases[sel->index] = called;
    }
    return method->imp;
}

} // namespace runtime_detail

using namespace runtime_detail;

bool class_addMethod(Class cls, SEL sel, IMP imp, const Signature* signature, const char* types)
{
    if (!cls || !sel || !imp)
        return false;
    std::lock_guard lock(registryMutex());
    auto& methods = dataOf(cls).methods;
    if (methods.count(sel))
        return false;
    methods.emplace(sel, std::make_unique<MethodRecord>(MethodRecord { sel, imp, signature, types ? types : "", cls }));
    flushInheritors(cls, sel);
    return true;
}

Method class_getInstanceMethod(Class cls, SEL sel) { return cls && sel ? findMethod(cls, sel) : nullptr; }

Method class_getClassMethod(Class cls, SEL sel)
{
    if (!cls)
        return nullptr;
    return class_getInstanceMethod(class_isMetaClass(cls) ? cls : object_getClass(cls), sel);
}

Method class_getOwnMethod(Class cls, SEL sel)
{
    if (!cls || !sel)
        return nullptr;
    auto& methods = dataOf(cls).methods;
    auto found = methods.find(sel);
    return found == methods.end() ? nullptr : found->second.get();
}

SEL method_getName(Method method) { return method ? method->name : nullptr; }
IMP method_getImplementation(Method method) { return method ? method->imp : nullptr; }
const Signature* method_getSignature(Method method) { return method ? method->signature : nullptr; }
const char* method_getTypeEncoding(Method method) { return method ? method->types.c_str() : nullptr; }
Class method_getClass(Method method) { return method ? method->owner : nullptr; }

IMP method_setImplementation(Method method, IMP imp, const Signature* signature)
{
    if (!method || !imp)
        return nullptr;
    if (!sameSignature(signature, method->signature)) {
        runtimeFatal(std::string("cannot set the implementation of ") + describeCall(method->owner, method->name) + " ("
            + signatureName(method->signature) + ") to one of signature " + signatureName(signature));
    }
    std::lock_guard lock(registryMutex());
    IMP previous = method->imp;
    // The method keeps the signature constant it was made with: a replacement from a library
    // with its own copies of the constants must not move the callers of the method's own
    // library off the cache's fast path.
    method->imp = imp;
    flushInheritors(method->owner, method->name);
    return previous;
}

IMP class_getMethodImplementation(Class cls, SEL sel)
{
    return method_getImplementation(class_getInstanceMethod(cls, sel));
}

bool class_respondsToSelector(Class cls, SEL sel) { return class_getInstanceMethod(cls, sel) != nullptr; }
