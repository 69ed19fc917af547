// Instance variables by name. Run-time ivars follow the native C++ part of an instance;
// native ivars name C++ fields of a native class so that they can be read by name too.
#include "platform/runtime/internal/ClassData.h"

using namespace runtime_detail;

namespace {

// Layout may change only before registration, since subclasses copy the size and instances are
// allocated with it. Only the class's own ivars are checked for the name, so one may share a
// superclass's.
bool canAddIvar(Class cls, const char* name)
{
    if (!cls || !name || class_isMetaClass(cls) || dataOf(cls).registered)
        return false;
    for (const auto& ivar : dataOf(cls).ivars) {
        if (ivar->name == name)
            return false;
    }
    return true;
}

} // namespace

bool class_addIvar(Class cls, const char* name, size_t size, uint8_t log2Alignment, const char* types)
{
    std::lock_guard lock(registryMutex());
    if (!canAddIvar(cls, name) || !types)
        return false;
    ClassData& data = dataOf(cls);
    const size_t alignment = size_t { 1 } << log2Alignment;
    // Rounds the current size up to the alignment. With size 20 and log2Alignment 3, the offset is
    // (20 + 7) / 8 * 8 = 24, and an 8-byte ivar brings the instance to 32.
    const size_t offset = (data.instanceSize + alignment - 1) / alignment * alignment;
    data.instanceSize = offset + size;
    // An aligned offset helps only if the instance itself starts on such a boundary.
    data.alignment = std::max(data.alignment, alignment);
    // A type starting with '@' marks an object reference, which disposal releases.
    data.ivars.push_back(std::make_unique<IvarRecord>(
        IvarRecord { name, types, static_cast<ptrdiff_t>(offset), size, types[0] == '@', false }));
    return true;
}

bool class_addNativeIvar(Class cls, const char* name, ptrdiff_t offset, const char* types)
{
    std::lock_guard lock(registryMutex());
    if (!canAddIvar(cls, name) || !types || offset < 0 || static_cast<size_t>(offset) >= dataOf(cls).instanceSize)
        return false;
    // The field already lies within the instance, so the size does not grow. The final true keeps
    // disposal from releasing it, leaving that to the C++ destructor.
    dataOf(cls).ivars.push_back(
        std::make_unique<IvarRecord>(IvarRecord { name, types, offset, sizeof(void*), types[0] == '@', true }));
    return true;
}

Ivar class_getInstanceVariable(Class cls, const char* name)
{
    if (!name)
        return nullptr;
    // Goes from the class upwards, so a subclass's ivar hides one of the same name above it.
    for (Class walk = cls; walk; walk = dataOf(walk).superclass) {
        for (const auto& ivar : dataOf(walk).ivars) {
            if (ivar->name == name)
                return ivar.get();
        }
    }
    return nullptr;
}

const char* ivar_getName(Ivar ivar) { return ivar ? ivar->name.c_str() : nullptr; }
const char* ivar_getTypeEncoding(Ivar ivar) { return ivar ? ivar->types.c_str() : nullptr; }
ptrdiff_t ivar_getOffset(Ivar ivar) { return ivar ? ivar->offset : 0; }

// Gives null for an ivar that holds no object, and returns the value without a retain.
id object_getIvar(id object, Ivar ivar)
{
    if (!object || !ivar || !ivar->holdsObject)
        return nullptr;
    return object_ivarStorage<id>(object, ivar);
}

void object_setIvar(id object, Ivar ivar, id value)
{
    if (!object || !ivar || !ivar->holdsObject)
        return;
    id& slot = object_ivarStorage<id>(object, ivar);
    id previous = slot;
    // Retaining first keeps a value alive when it is set again. The slot is updated before the
    // release, so code run by the old value's deallocation does not find it there.
    slot = objc_retain(value);
    objc_release(previous);
}
