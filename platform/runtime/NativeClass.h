#pragma once
// How a class whose instances are a C++ type is made (included by Runtime.h).
#include <new>
#include <type_traits>

using NativeConstructor = Object* (*)(void* memory);

Class objc_allocateClassPairWithLayout(
    Class superclass, const char* name, size_t nativeSize, size_t nativeAlignment, NativeConstructor construct);

// The runtime's way into otherwise protected constructors and destructors. A native class
// whose constructor is not public declares `friend struct RuntimeAccess;`.
struct RuntimeAccess {
    template<typename T>
    static Object* construct(void* memory)
    {
        return new (memory) T();
    }
    static void destroy(Object* object) { object->~Object(); }
    static Class& isaOf(Object* object) { return object->m_isa; }
    static ObjectExtras*& extrasOf(Object* object) { return object->m_extras; }
    static std::atomic<uint32_t>& countOf(Object* object) { return object->m_retainCount; }
    static ClassObject* makeClass() { return new ClassObject(); }
};

template<typename T>
Class objc_allocateNativeClassPair(Class superclass, const char* name)
{
    static_assert(std::is_base_of_v<Object, T>, "native classes derive from Object");
    return objc_allocateClassPairWithLayout(superclass, name, sizeof(T), alignof(T), &RuntimeAccess::construct<T>);
}
