// NSObject, the root class: allocation, identity and the introspection every object answers.
#include "platform/runtime/Send.h"
#include "platform/runtime/internal/ClassData.h"

#include <functional>

namespace {

// Builds the root class on a registry the caller passes in. The functions here are the method
// bodies, each with the receiver and selector as its first two parameters, and installRootClass
// binds them to selector names. Those that act on a class cast the receiver to Class and go on the
// metaclass; the rest go on the class itself.
struct RootObject : Object { };

id alloc(id self, SEL) { return class_createInstance(static_cast<Class>(self)); }
// Sends both messages instead of calling alloc and init directly, so a subclass that overrides
// either one is honoured.
id makeNew(id self, SEL) { return send<id()>(send<id()>(self, SEL_("alloc")), SEL_("init")); }
id init(id self, SEL) { return self; }
id identity(id self, SEL) { return self; }
Class classOfInstance(id self, SEL) { return object_getClass(self); }
Class classOfClass(id self, SEL) { return static_cast<Class>(self); }
Class superclassOfClass(id self, SEL) { return class_getSuperclass(static_cast<Class>(self)); }
bool isKindOfClass(id self, SEL, Class cls) { return object_isKindOfClass(self, cls); }
// Exact match only, unlike isKindOfClass; a null class gives false.
bool isMemberOfClass(id self, SEL, Class cls) { return cls && object_getClass(self) == cls; }
bool respondsToSelector(id self, SEL, SEL sel) { return class_respondsToSelector(object_getClass(self), sel); }
// The receiver is itself the class to search, whereas respondsToSelector first takes the
// receiver's class.
bool instancesRespondToSelector(id self, SEL, SEL sel)
{
    return class_respondsToSelector(static_cast<Class>(self), sel);
}
bool isEqual(id self, SEL, id other) { return self == other; }
// Hashes the address, in step with isEqual's pointer comparison: equal objects must have equal
// hashes, so a subclass that overrides one needs to override the other.
unsigned long hash(id self, SEL) { return std::hash<const void*>()(self); }
id retain(id self, SEL) { return self->retain(); }
void release(id self, SEL) { self->release(); }
id autorelease(id self, SEL) { return self->autorelease(); }

} // namespace

namespace runtime_detail {

void installRootClass(ClassRegistry& table)
{
    Class root = allocateClassPairIn(
        table, nullptr, "NSObject", sizeof(RootObject), alignof(RootObject), &RuntimeAccess::construct<RootObject>);
    // A class's own class is its metaclass, where class methods are looked up.
    Class meta = object_getClass(root);

    class_addMethod(meta, sel_registerName("alloc"), alloc);
    class_addMethod(meta, sel_registerName("new"), makeNew);
    class_addMethod(meta, sel_registerName("class"), classOfClass);
    class_addMethod(meta, sel_registerName("superclass"), superclassOfClass);
    class_addMethod(meta, sel_registerName("instancesRespondToSelector:"), instancesRespondToSelector);

    class_addMethod(root, sel_registerName("init"), init);
    class_addMethod(root, sel_registerName("self"), identity);
    class_addMethod(root, sel_registerName("class"), classOfInstance);
    class_addMethod(root, sel_registerName("isKindOfClass:"), isKindOfClass);
    class_addMethod(root, sel_registerName("isMemberOfClass:"), isMemberOfClass);
    class_addMethod(root, sel_registerName("respondsToSelector:"), respondsToSelector);
    class_addMethod(root, sel_registerName("isEqual:"), isEqual);
    class_addMethod(root, sel_registerName("hash"), hash);
    class_addMethod(root, sel_registerName("retain"), retain);
    class_addMethod(root, sel_registerName("release"), release);
    class_addMethod(root, sel_registerName("autorelease"), autorelease);

    // Comes last, because lookup by name yields null for a class still being built.
    registerClassPairIn(table, root);
}

} // namespace runtime_detail
