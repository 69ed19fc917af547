#pragma once
// The root of every object in the device runtime: its class, its reference count and its
// per-object extras (associated objects, the zeroing-weak control block).
//
// Objects are made only by the runtime (class_createInstance, or the +alloc of a class);
// the C++ constructor is never called directly. A new object starts with one reference,
// owned by whoever made it. When the last reference goes, the runtime disposes of it:
// weak references are zeroed, the class's own fields are released (C++ destructor and the
// run-time instance variables), and only then the associated objects.
#include <atomic>
#include <cstdint>

struct ClassObject;
using Class = ClassObject*;

struct ObjectExtras;

struct Object {
    Object(const Object&) = delete;
    Object& operator=(const Object&) = delete;

    Class isa() const { return m_isa; }
    uint32_t retainCount() const { return m_retainCount.load(std::memory_order_relaxed); }

    Object* retain()
    {
        m_retainCount.fetch_add(1, std::memory_order_relaxed);
        return this;
    }
    void release();
    // Hands one reference to the innermost autorelease pool of this thread.
    Object* autorelease();

protected:
    Object() = default;
    virtual ~Object();

private:
    friend struct RuntimeAccess;

    Class m_isa { nullptr };
    std::atomic<uint32_t> m_retainCount { 1 };
    ObjectExtras* m_extras { nullptr };
};

using id = Object*;

// Null-safe retain/release on any object pointer.
inline id objc_retain(id object) { return object ? object->retain() : nullptr; }
inline void objc_release(id object)
{
    if (object)
        object->release();
}
inline id objc_autorelease(id object) { return object ? object->autorelease() : nullptr; }

// An autorelease pool: objects autoreleased while it is the innermost pool of its thread are
// released when it ends. The main run loop wraps every iteration in one.
class AutoreleasePool {
public:
    AutoreleasePool();
    ~AutoreleasePool();
    AutoreleasePool(const AutoreleasePool&) = delete;
    AutoreleasePool& operator=(const AutoreleasePool&) = delete;

private:
    size_t m_mark;
};
