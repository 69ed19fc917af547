// The class table: classes by name, building classes at run time, and making instances.
#include "platform/runtime/internal/ClassData.h"

#include <dlfcn.h>

#include <cstring>

namespace runtime_detail {

// Recursive because objc_getClass and its neighbours take the lock and then call classRegistry,
// whose first use takes it again on the same thread.
std::recursive_mutex& registryMutex()
{
    static std::recursive_mutex mutex;
    return mutex;
}

namespace {

ClassRegistry& classRegistry()
{
    static ClassRegistry* table = [] {
        auto* fresh = new ClassRegistry; // classes live for the life of the process
        std::lock_guard lock(registryMutex());
        installRootClass(*fresh);
        return fresh;
    }();
    return *table;
}

// Classes and metaclasses are immortal: a large count that releases never reach zero.
constexpr uint32_t kImmortal = 1u << 30;

Class makeClassObject(const std::string& name, Class superclass, bool isMeta)
{
    Class cls = RuntimeAccess::makeClass();
    RuntimeAccess::countOf(cls).store(kImmortal);
    cls->data = new ClassData;
    cls->data->name = name;
    cls->data->superclass = superclass;
    cls->data->isMeta = isMeta;
    return cls;
}

} // namespace

// Makes the class and its metaclass and links both. The pair goes into `building`, where
// objc_getClass does not look, until registerClassPairIn moves it. The caller holds the lock and
// has checked the name.
Class allocateClassPairIn(ClassRegistry& table, Class superclass, const char* name, size_t nativeSize,
    size_t nativeAlignment, NativeConstructor construct)
{
    Class metaSuper = superclass ? object_getClass(superclass) : nullptr;
    Class meta = makeClassObject(name, metaSuper, true);
    Class cls = makeClassObject(name, superclass, false);

    // A class given no constructor takes its superclass's layout whole, so its instances are built
    // as the nearest native ancestor's C++ type.
    if (superclass) {
        ClassData& super = dataOf(superclass);
        cls->data->instanceSize = super.instanceSize;
        cls->data->alignment = super.alignment;
        cls->data->construct = super.construct;
    } else {
        // A root metaclass inherits from its own root class, as in Objective-C, so that
        // classes answer the root's instance methods (respondsToSelector:, class, ...).
        meta->data->superclass = cls;
    }
    if (construct) {
        if (superclass && nativeSize < cls->data->instanceSize)
            runtimeFatal(std::string("native class ") + name + " is smaller than its superclass");
        cls->data->instanceSize = nativeSize;
        cls->data->alignment = std::max(cls->data->alignment, nativeAlignment);
        cls->data->construct = construct;
    }

    // A metaclass's class is the root metaclass; the root metaclass is its own class.
    Class rootMeta = meta;
    // The walk ends at the root, leaving its metaclass in rootMeta: for a label class under a view
    // class under a root, that is the root's metaclass. Without a superclass the loop does not run
    // and meta becomes its own class.
    for (Class walk = superclass; walk; walk = dataOf(walk).superclass)
        rootMeta = object_getClass(walk);
    RuntimeAccess::isaOf(meta) = rootMeta;
    RuntimeAccess::isaOf(cls) = meta;
    table.building[name] = cls;
    return cls;
}

void registerClassPairIn(ClassRegistry& table, Class cls)
{
    ClassData& data = dataOf(cls);
    data.registered = true;
    dataOf(object_getClass(cls)).registered = true;
    // flushInheritors follows these lists to clear cached sends, so both sides are linked: the
    // class for instance methods, the metaclass for class methods.
    if (data.superclass) {
        dataOf(data.superclass).subclasses.push_back(cls);
        dataOf(object_getClass(data.superclass)).subclasses.push_back(object_getClass(cls));
    }
    table.building.erase(data.name);
    table.byName[data.name] = cls;
}

} // namespace runtime_detail

using namespace runtime_detail;

Class objc_getClass(const char* name)
{
    if (!name)
        return nullptr;
    std::lock_guard lock(registryMutex());
    auto& table = classRegistry().byName;
    auto found = table.find(name);
    return found == table.end() ? nullptr : found->second;
}

Class objc_getMetaClass(const char* name)
{
    Class cls = objc_getClass(name);
    return cls ? object_getClass(cls) : nullptr;
}

namespace runtime_detail {

// Returns nullptr, making nothing, for an empty name, a name already registered or still being
// built, and a superclass that is a metaclass or is not registered yet.
Class allocateClassPairFrom(Class superclass, const char* name, size_t nativeSize, size_t nativeAlignment,
    NativeConstructor construct, const void* definedFrom)
{
    if (!name || !*name)
        return nullptr;
    std::lock_guard lock(registryMutex());
    ClassRegistry& table = classRegistry();
    if (table.byName.count(name) || table.building.count(name))
        return nullptr;
    if (superclass && (class_isMetaClass(superclass) || !dataOf(superclass).registered))
        return nullptr;
    Class cls = allocateClassPairIn(table, superclass, name, nativeSize, nativeAlignment, construct);
    dataOf(cls).definedFrom = definedFrom;
    return cls;
}

} // namespace runtime_detail

// Both entry points note their caller, which is the code of the image that defines the class
// (objc_allocateNativeClassPair is inlined into it).
Class objc_allocateClassPairWithLayout(
    Class superclass, const char* name, size_t nativeSize, size_t nativeAlignment, NativeConstructor construct)
{
    // The address is read here because inside allocateClassPairFrom it would point into the
    // runtime's own code, whoever defined the class.
    return allocateClassPairFrom(superclass, name, nativeSize, nativeAlignment, construct, __builtin_return_address(0));
}

Class objc_allocateClassPair(Class superclass, const char* name)
{
    return allocateClassPairFrom(superclass, name, 0, 1, nullptr, __builtin_return_address(0));
}

void objc_registerClassPair(Class cls)
{
    // A second registration does nothing, so a class enters its superclass's list once.
    if (!cls || class_isMetaClass(cls) || dataOf(cls).registered)
        return;
    std::lock_guard lock(registryMutex());
    registerClassPairIn(classRegistry(), cls);
}

const char* class_getName(Class cls) { return cls ? cls->data->name.c_str() : "nil"; }

std::string class_getImageName(Class cls)
{
    // Only the class of a pair gets definedFrom, so a metaclass is swapped for the class
    // registered under the same name.
    if (cls && class_isMetaClass(cls))
        cls = objc_getClass(cls->data->name.c_str());
    Dl_info image {};
    if (!cls || !cls->data->definedFrom || !dladdr(cls->data->definedFrom, &image) || !image.dli_fname)
        return {};
    return image.dli_fname;
}
Class class_getSuperclass(Class cls) { return cls ? cls->data->superclass : nullptr; }
bool class_isMetaClass(Class cls) { return cls && cls->data->isMeta; }
size_t class_getInstanceSize(Class cls) { return cls ? cls->data->instanceSize : 0; }
Class object_getClass(id object) { return object ? RuntimeAccess::isaOf(object) : nullptr; }
const char* object_getClassName(id object) { return class_getName(object_getClass(object)); }

bool class_isSubclassOf(Class cls, Class ancestor)
{
    if (!ancestor)
        return false;
    for (Class walk = cls; walk; walk = walk->data->superclass) {
        if (walk == ancestor)
            return true;
    }
    return false;
}

bool object_isKindOfClass(id object, Class cls) { return object && class_isSubclassOf(object_getClass(object), cls); }

// The caller owns the one reference a new object starts with. A null class gives null, but a
// metaclass or a class with no constructor, its own or inherited, stops the process.
id class_createInstance(Class cls)
{
    if (!cls)
        return nullptr;
    ClassData& data = dataOf(cls);
    if (data.isMeta || !data.construct)
        runtimeFatal(std::string("cannot make an instance of ") + data.name);
    // dispose frees with the aligned form of delete, taking the alignment from the class, so the
    // two must agree.
    void* memory = ::operator new(data.instanceSize, std::align_val_t(data.alignment));
    // Fields no constructor sets start as zero. releaseRunTimeIvars releases whatever an object
    // ivar's slot holds, so the slot must start null.
    std::memset(memory, 0, data.instanceSize);
    Object* object = data.construct(memory);
    // Set after construction, because the Object constructor resets m_isa to null; a native
    // constructor therefore cannot ask for its class.
    RuntimeAccess::isaOf(object) = cls;
    return object;
}
