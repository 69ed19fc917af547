#pragma once
// What the runtime keeps about each class, behind ClassObject::data.
#include "platform/runtime/Runtime.h"

#include <memory>
#include <mutex>
#include <string>
#include <unordered_map>
#include <vector>

struct MethodRecord {
    SEL name;
    IMP imp;
    const Signature* signature;
    std::string types;
    Class owner;
};

struct IvarRecord {
    std::string name;
    std::string types;
    ptrdiff_t offset;
    size_t size;
    bool holdsObject; // "@": strong, released at deallocation
    bool native;      // lives in the C++ fields, which the C++ destructor releases
};

struct PropertyRecord {
    std::string name;
    std::string attributes;
};

struct ClassData {
    std::string name;
    Class superclass { nullptr };
    bool isMeta { false };
    bool registered { false };
    std::unordered_map<SEL, std::unique_ptr<MethodRecord>> methods;
    std::vector<std::unique_ptr<IvarRecord>> ivars;
    std::vector<std::unique_ptr<PropertyRecord>> properties;
    std::vector<Class> subclasses;

    // Layout: the native C++ part first, run-time ivars after it.
    size_t instanceSize { 0 };
    size_t alignment { alignof(std::max_align_t) };
    NativeConstructor construct { nullptr };
    // An address in the code that asked for the class, which tells the image defining it.
    const void* definedFrom { nullptr };
};

namespace runtime_detail {

inline ClassData& dataOf(Class cls) { return *cls->data; }

// Guards the class and selector registries (classes may be registered while libraries load).
std::recursive_mutex& registryMutex();

// Clears the cache slot of `sel` in `cls` and in every subclass that inherits it.
void flushInheritors(Class cls, SEL sel);

struct ClassRegistry {
    std::unordered_map<std::string, Class> byName; // registered classes
    std::unordered_map<std::string, Class> building;
};

// Building blocks of objc_allocateClassPair / objc_registerClassPair, for callers that already
// hold the registry lock and have the table at hand.
Class allocateClassPairIn(ClassRegistry& table, Class superclass, const char* name, size_t nativeSize,
    size_t nativeAlignment, NativeConstructor construct);
void registerClassPairIn(ClassRegistry& table, Class cls);

// objc_allocateClassPair for a class whose defining code is at `definedFrom` (an address inside
// the image that defines it), for entry points that take the place of the caller.
Class allocateClassPairFrom(Class superclass, const char* name, size_t nativeSize, size_t nativeAlignment,
    NativeConstructor construct, const void* definedFrom);

// Installs the root class NSObject with its methods; called once as the class table starts.
void installRootClass(ClassRegistry& table);

void dispose(Object* object);

} // namespace runtime_detail
