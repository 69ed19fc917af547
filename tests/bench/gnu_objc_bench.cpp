// The same method shape on GCC's Objective-C runtime: look the implementation up with
// objc_msg_lookup, then call it. Kept in a file of its own so its runtime headers never meet ours.
#include <benchmark/benchmark.h>

#include <objc/message.h>
#include <objc/runtime.h>

namespace {

int value(id, SEL, int x) { return x + 1; }

// IMP is a variadic pointer type; a conversion through void (*)() is the one between unrelated
// function pointer types that GCC does not warn about. The call goes through the real type.
template<typename To, typename From>
To functionCast(From function)
{
    return reinterpret_cast<To>(reinterpret_cast<void (*)()>(function));
}

void BM_GnuObjcLookupAndCall(benchmark::State& state)
{
    Class root = objc_getClass("LumiqaBenchRoot");
    if (!root) {
        root = objc_allocateClassPair(Nil, "LumiqaBenchRoot", 0);
        class_addIvar(root, "isa", sizeof(Class), 3, "#");
        class_addMethod(root, sel_registerName("value:"), functionCast<IMP>(value), "i@:i");
        objc_registerClassPair(root);
    }
    id object = class_createInstance(root, 0);
    SEL selector = sel_registerName("value:");
    int x = 0;
    for (auto _ : state) {
        benchmark::DoNotOptimize(object);
        IMP imp = objc_msg_lookup(object, selector);
        x = functionCast<int (*)(id, SEL, int)>(imp)(object, selector, x);
        benchmark::DoNotOptimize(x);
    }
}
BENCHMARK(BM_GnuObjcLookupAndCall);

} // namespace
