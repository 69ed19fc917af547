// Object lifetime: reference counts, disposal, autorelease pools and weak references.
#include "platform/runtime/Provenance.h"
#include "platform/runtime/Verify.h"
#include "platform/runtime/internal/ClassData.h"
#include "platform/runtime/internal/ObjectExtras.h"

namespace {

// Objects handed to the thread's pools, innermost last. What no pool took back when the
// thread ends is released then.
struct AutoreleaseStack {
    std::vector<id> objects;
    ~AutoreleaseStack()
    {
        while (!objects.empty()) {
            id object = objects.back();
            objects.pop_back();
            object->release();
        }
    }
};

thread_local AutoreleaseStack autoreleaseStack;
std::vector<id>& autoreleased() { return autoreleaseStack.objects; }

void releaseRunTimeIvars(Object* object)
{
    for (Class walk = object_getClass(object); walk; walk = runtime_detail::dataOf(walk).superclass) {
        for (const auto& ivar : runtime_detail::dataOf(walk).ivars) {
            if (ivar->holdsObject && !ivar->native) {
                id& slot = object_ivarStorage<id>(object, ivar.get());
                objc_release(std::exchange(slot, nullptr));
            }
        }
    }
}

} // namespace

Object::~Object() = default;

void Object::release()
{
    const uint32_t before = m_retainCount.fetch_sub(1, std::memory_order_acq_rel);
    LMQ_VERIFY(before != 0, "an object is released more often than it was retained");
    if (before == 1)
        runtime_detail::dispose(this);
}

Object* Object::autorelease()
{
    autoreleased().push_back(this);
    return this;
}

AutoreleasePool::AutoreleasePool()
    : m_mark(autoreleased().size())
{
}

AutoreleasePool::~AutoreleasePool()
{
    LMQ_VERIFY(autoreleased().size() >= m_mark, "autorelease pools end in the reverse order they began");
    // Releasing may autorelease more objects into this pool; drain until it is empty.
    while (autoreleased().size() > m_mark) {
        id object = autoreleased().back();
        autoreleased().pop_back();
        object->release();
    }
}

namespace runtime_detail {

void dispose(Object* object)
{
    if (provenance_isRecording())
        provenanceForget(object);
    ObjectExtras* extras = std::exchange(RuntimeAccess::extrasOf(object), nullptr);
    if (extras && extras->weak) {
        extras->weak->target = nullptr;
        releaseWeakControl(extras->weak);
    }

    // The object's own fields go first, then what was associated with it.
    const size_t alignment = dataOf(object_getClass(object)).alignment;
    releaseRunTimeIvars(object);
    RuntimeAccess::destroy(object);
    if (extras) {
        for (const Association& association : extras->associations) {
            if (association.owned)
                objc_release(association.value);
        }
        delete extras;
    }
    ::operator delete(static_cast<void*>(object), std::align_val_t(alignment));
}

WeakControl* weakControlFor(Object* object)
{
    ObjectExtras*& extras = RuntimeAccess::extrasOf(object);
    if (!extras)
        extras = new ObjectExtras;
    if (!extras->weak)
        extras->weak = new WeakControl { object, 1 }; // the object's own reference
    ++extras->weak->references;
    return extras->weak;
}

void releaseWeakControl(WeakControl* control)
{
    if (--control->references == 0)
        delete control;
}

} // namespace runtime_detail
