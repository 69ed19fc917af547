#pragma once
// The object runtime's public interface: classes by name, selectors, methods, instance
// variables, properties and associated objects. Modelled on the Objective-C runtime, in C++.
//
// Classes live for the life of the process. Everything here is meant for the main thread;
// the registries take a lock so that libraries may register classes while they load.
#include "platform/runtime/Object.h"
#include "platform/runtime/Ref.h"
#include "platform/runtime/TypeEncoding.h"

#include <cstddef>
#include <cstdint>
#include <string>
#include <typeinfo>
#include <vector>

// ---- Selectors ---------------------------------------------------------------------------

// An interned selector. Two selectors with the same name are the same pointer; `index` is
// dense, so dispatch caches are plain arrays indexed by it.
struct Selector {
    const char* name;
    uint32_t index;
};
using SEL = const Selector*;

// Interns `name`; the same name always yields the same selector.
SEL sel_registerName(const char* name);
const char* sel_getName(SEL sel);

// ---- Implementations and signatures -------------------------------------------------------

// A method implementation with its type erased. Every implementation has the C++ shape
// R (*)(id self, SEL _cmd, Args...); its Signature records that shape so that a call made
// with another shape is caught instead of being undefined behaviour.
using IMP = void (*)();

struct Signature {
    const std::type_info* type;
};

// One constant per function type, so the check on the hot path is a pointer compare. Two
// libraries may still hold separate copies of one type's constant (a library built with
// hidden symbols keeps its own); sameSignature treats those as equal.
template<typename Fn>
inline constexpr Signature kSignature { &typeid(Fn) };

template<typename Fn>
constexpr const Signature* signatureOf()
{
    return &kSignature<Fn>;
}

bool sameSignature(const Signature* a, const Signature* b);
// The readable C++ type, "void (*)(Object*, Selector const*, double)".
std::string signatureName(const Signature* signature);

// The implementation type for a method shape written as R(Args...).
template<typename Shape>
struct ImpType;
template<typename R, typename... Args>
struct ImpType<R(Args...)> {
    using type = R (*)(id, SEL, Args...);
};
template<typename Shape>
using ImpOf = typename ImpType<Shape>::type;

// ---- Classes -----------------------------------------------------------------------------

struct ClassData;
struct MethodRecord;
struct IvarRecord;
struct PropertyRecord;
using Method = MethodRecord*;
using Ivar = const IvarRecord*;
using Property = const PropertyRecord*;

// One dispatch-cache slot: what a send of the slot's selector to instances of the class calls.
struct CacheEntry {
    IMP imp { nullptr };
    const Signature* signature { nullptr }; // null in an empty slot, so no call matches it
};

// A class (or a metaclass: the class of a class, which holds its class methods). Classes are
// objects themselves, so class methods are sent to the class like any message.
struct ClassObject final : Object {
    // Read by the inlined fast path of send; written only by the runtime.
    CacheEntry* cache { nullptr };
    // Beside each filled slot, the latest other copy of its signature's constant that a call
    // came with (a library built with hidden symbols keeps its own copies), so that library's
    // calls are served from the cache too. Made at the first such call; as long as cache.
    const Signature** aliases { nullptr };
    uint32_t cacheSize { 0 };
    ClassData* data { nullptr };

private:
    friend struct RuntimeAccess;
    ClassObject() = default;
    ~ClassObject() override = default;
};

// The class named `name`, or null when the process has none (or it is still being built).
Class objc_getClass(const char* name);
// The metaclass of the class named `name`, or null.
Class objc_getMetaClass(const char* name);

// Starts a new class under `superclass` (null makes a root class). Returns null if the name
// is taken. Instance variables may be added until objc_registerClassPair.
Class objc_allocateClassPair(Class superclass, const char* name);
void objc_registerClassPair(Class cls);

// Starts a class whose instances are the C++ type T (a subclass of Object, default
// constructible, whose constructor the runtime may reach). Subclasses made with
// objc_allocateClassPair inherit T's layout and add their instance variables after it.
template<typename T>
Class objc_allocateNativeClassPair(Class superclass, const char* name);

const char* class_getName(Class cls); // "nil" for no class
// The file of the library or executable whose code made the class (for a metaclass, its
// class's); empty for no class or when the file cannot be told.
std::string class_getImageName(Class cls);
Class class_getSuperclass(Class cls);
bool class_isMetaClass(Class cls);
size_t class_getInstanceSize(Class cls);
Class object_getClass(id object);
const char* object_getClassName(id object);

// True when `cls` is `ancestor` or inherits from it. False when either is null.
bool class_isSubclassOf(Class cls, Class ancestor);
bool object_isKindOfClass(id object, Class cls);

// Makes a new instance with one reference owned by the caller; fields start at zero.
id class_createInstance(Class cls);

// ---- Methods -----------------------------------------------------------------------------

// Adds a method to `cls` itself. An override of an inherited method is added; a method that
// `cls` itself already defines is left in place and false is returned. Null class: false.
// `types` is the method's type encoding; when null it is derived from the C++ signature.
bool class_addMethod(Class cls, SEL sel, IMP imp, const Signature* signature, const char* types);
template<typename R, typename... Args>
bool class_addMethod(Class cls, SEL sel, R (*imp)(id, SEL, Args...), const char* types = nullptr)
{
    return class_addMethod(cls, sel, reinterpret_cast<IMP>(imp), signatureOf<R (*)(id, SEL, Args...)>(),
        types ? types : typeEncodingOf<R, Args...>().c_str());
}

// The method for `sel` found in `cls` or its superclasses, or null.
Method class_getInstanceMethod(Class cls, SEL sel);
// The class method (looked up on the metaclass chain), or null.
Method class_getClassMethod(Class cls, SEL sel);
// The method that `cls` itself defines for `sel` (not an inherited one), or null.
Method class_getOwnMethod(Class cls, SEL sel);

SEL method_getName(Method method);
IMP method_getImplementation(Method method);
const Signature* method_getSignature(Method method);
const char* method_getTypeEncoding(Method method);
// The class that defines `method`.
Class method_getClass(Method method);

// The one way a method's implementation changes. Returns the previous implementation and
// flushes exactly the dispatch caches that can hold it: the defining class and those
// subclasses that inherit the method (not those that override it). The new implementation
// must have the method's signature; a mismatch stops the process. A null method does nothing
// and returns null.
IMP method_setImplementation(Method method, IMP imp, const Signature* signature);
template<typename R, typename... Args>
ImpOf<R(Args...)> method_setImplementation(Method method, R (*imp)(id, SEL, Args...))
{
    return reinterpret_cast<ImpOf<R(Args...)>>(
        method_setImplementation(method, reinterpret_cast<IMP>(imp), signatureOf<R (*)(id, SEL, Args...)>()));
}

// Replaces the implementation `cls` itself defines and returns the previous one, or adds the
// method (returning null) when `cls` only inherits it or nothing defines it.
template<typename R, typename... Args>
ImpOf<R(Args...)> class_replaceMethod(Class cls, SEL sel, R (*imp)(id, SEL, Args...), const char* types = nullptr)
{
    if (Method own = class_getOwnMethod(cls, sel))
        return method_setImplementation(own, imp);
    class_addMethod(cls, sel, imp, types);
    return nullptr;
}

// The implementation a send of `sel` to an instance of `cls` would call, or null.
IMP class_getMethodImplementation(Class cls, SEL sel);
bool class_respondsToSelector(Class cls, SEL sel);

// ---- Instance variables ------------------------------------------------------------------

// Adds an instance variable to a class that is still being built (false once registered,
// for a taken name, or for no class). An ivar whose type is "@" holds a strong reference:
// object_setIvar retains the new value and releases the old, and deallocation releases it.
bool class_addIvar(Class cls, const char* name, size_t size, uint8_t log2Alignment, const char* types);
// Declares an instance variable that lives in the native C++ fields at `offset` (bytes from
// the start of the object) of a native class that is still being built.
bool class_addNativeIvar(Class cls, const char* name, ptrdiff_t offset, const char* types);

// The instance variable named `name` in `cls` or its superclasses, or null.
Ivar class_getInstanceVariable(Class cls, const char* name);
const char* ivar_getName(Ivar ivar);
const char* ivar_getTypeEncoding(Ivar ivar);
ptrdiff_t ivar_getOffset(Ivar ivar);

// Reads the object stored in an object-typed ivar, as a plain load: no reference is taken.
// Null object or ivar: null.
id object_getIvar(id object, Ivar ivar);
// Stores into an object-typed ivar with strong semantics.
void object_setIvar(id object, Ivar ivar, id value);

// Typed access to a non-object ivar's storage; the caller must know the type.
template<typename T>
T& object_ivarStorage(id object, Ivar ivar)
{
    return *reinterpret_cast<T*>(reinterpret_cast<char*>(object) + ivar_getOffset(ivar));
}

// ---- Properties --------------------------------------------------------------------------

struct objc_property_attribute_t {
    const char* name;
    const char* value;
};

// Declares a property on `cls` with the given attributes, in order. False for no class or a
// name `cls` already declares.
bool class_addProperty(Class cls, const char* name, const objc_property_attribute_t* attributes, unsigned count);
// The property `cls` or a superclass declares under `name`, or null.
Property class_getProperty(Class cls, const char* name);
// The properties `cls` itself declares (not those of its superclasses), in declaration order.
// Properties are never removed, so the records stay valid for the life of the process. No
// class: an empty list.
std::vector<Property> class_copyPropertyList(Class cls);
const char* property_getName(Property property);
// The attribute string: each attribute's name and value, joined by commas (T@"UIView",&,N).
const char* property_getAttributes(Property property);

// ---- Associated objects ------------------------------------------------------------------

enum objc_AssociationPolicy : uintptr_t {
    OBJC_ASSOCIATION_ASSIGN = 0,
    OBJC_ASSOCIATION_RETAIN_NONATOMIC = 1,
    OBJC_ASSOCIATION_COPY_NONATOMIC = 3,
    OBJC_ASSOCIATION_RETAIN = 01401,
    OBJC_ASSOCIATION_COPY = 01403,
};

// Stores `value` on `object` under the identity `key`. Retaining policies keep a strong
// reference and release the value they replace; storing null empties the slot. Associated
// objects are released when `object` is deallocated, after its own fields.
void objc_setAssociatedObject(id object, const void* key, id value, objc_AssociationPolicy policy);
id objc_getAssociatedObject(id object, const void* key);

// ---- Failures ----------------------------------------------------------------------------

// Stops the process with `message` on stderr, as the device does for a fatal runtime error.
[[noreturn]] void runtimeFatal(const std::string& message);

#include "platform/runtime/NativeClass.h"
