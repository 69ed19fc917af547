#pragma once
// Owning and zeroing-weak smart pointers for runtime objects.
//
// Ref<T> holds one strong reference (it may be empty). Ref::adopt takes over a reference the
// caller already owns (the result of alloc/init/new/copy); the constructor from a raw pointer
// takes a new one. Weak<T> does not keep its object alive and reads as empty once the object
// has been deallocated.
#include "platform/runtime/Object.h"

#include <utility>

template<typename T>
class Ref {
public:
    Ref() = default;
    Ref(std::nullptr_t) { }
    Ref(T* object)
        : m_ptr(object)
    {
        if (m_ptr)
            m_ptr->retain();
    }
    Ref(const Ref& other)
        : Ref(other.m_ptr)
    {
    }
    Ref(Ref&& other) noexcept
        : m_ptr(std::exchange(other.m_ptr, nullptr))
    {
    }
    template<typename U>
    Ref(const Ref<U>& other)
        : Ref(static_cast<T*>(other.get()))
    {
    }
    ~Ref()
    {
        if (m_ptr)
            m_ptr->release();
    }
    Ref& operator=(Ref other) noexcept
    {
        std::swap(m_ptr, other.m_ptr);
        return *this;
    }

    static Ref adopt(T* owned)
    {
        Ref ref;
        ref.m_ptr = owned;
        return ref;
    }
    // Gives up the reference without releasing it; the caller now owns it.
    T* leak() { return std::exchange(m_ptr, nullptr); }

    T* get() const { return m_ptr; }
    T* operator->() const { return m_ptr; }
    T& operator*() const { return *m_ptr; }
    operator T*() const { return m_ptr; }
    explicit operator bool() const { return m_ptr != nullptr; }

private:
    T* m_ptr { nullptr };
};

template<typename T>
Ref<T> adopt(T* owned)
{
    return Ref<T>::adopt(owned);
}

// The block a Weak reference shares with its object; the object clears `target` as it dies.
struct WeakControl {
    Object* target { nullptr };
    uint32_t references { 1 };
};

namespace runtime_detail {
WeakControl* weakControlFor(Object*);
void releaseWeakControl(WeakControl*);
} // namespace runtime_detail

template<typename T>
class Weak {
public:
    Weak() = default;
    Weak(T* object)
        : m_control(object ? runtime_detail::weakControlFor(object) : nullptr)
    {
    }
    Weak(const Weak& other)
        : m_control(other.m_control)
    {
        if (m_control)
            ++m_control->references;
    }
    Weak& operator=(Weak other) noexcept
    {
        std::swap(m_control, other.m_control);
        return *this;
    }
    ~Weak()
    {
        if (m_control)
            runtime_detail::releaseWeakControl(m_control);
    }

    // The object, or null once it has been deallocated.
    T* get() const { return m_control ? static_cast<T*>(m_control->target) : nullptr; }
    Ref<T> strong() const { return Ref<T>(get()); }

private:
    WeakControl* m_control { nullptr };
};
