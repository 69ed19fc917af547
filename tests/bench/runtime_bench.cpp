// Messaging costs: a cached send against a C++ virtual call and against GCC's Objective-C
// runtime, and a hooked method against the same method unhooked.
#include "platform/substrate/Substrate.h"
#include "tests/bench/RatioReporter.h"
#include "tests/bench/VirtualCounter.h"

namespace {

void BM_VirtualCall(benchmark::State& state)
{
    Counter* counter = makeVirtualCounter();
    int x = 0;
    for (auto _ : state) {
        // Without this the compiler could work out which class makeVirtualCounter returned and
        // call or inline value directly.
        benchmark::DoNotOptimize(counter); // keeps the call virtual
        x = counter->value(x);
        benchmark::DoNotOptimize(x);
    }
}
BENCHMARK(BM_VirtualCall);

int value(id, SEL, int x) { return x + 1; }

Class benchClass(const char* name)
{
    // Google Benchmark may run a benchmark function several times while it settles on an iteration
    // count, so a class made by an earlier run is looked up and used again instead of being
    // registered twice.
    Class cls = objc_getClass(name);
    if (!cls) {
        cls = objc_allocateClassPair(objc_getClass("NSObject"), name);
        class_addMethod(cls, sel("value:"), value);
        objc_registerClassPair(cls);
    }
    return cls;
}

// The plain and the hooked benchmark share this loop, so their ratio reflects only what the hook
// adds to the class.
void sendLoop(benchmark::State& state, Class cls)
{
    Ref<Object> object = adopt(class_createInstance(cls));
    id receiver = object.get();
    SEL selector = sel("value:");
    int x = 0;
    send<int(int)>(receiver, selector, x); // fills the cache
    for (auto _ : state) {
        benchmark::DoNotOptimize(receiver);
        x = send<int(int)>(receiver, selector, x);
        benchmark::DoNotOptimize(x);
    }
}

void BM_CachedSend(benchmark::State& state) { sendLoop(state, benchClass("BenchPlain")); }
BENCHMARK(BM_CachedSend);

SavedImp<int(int)> origValue;
int hookedValue(id self, SEL _cmd, int x) { return origValue(self, _cmd, x); }

void BM_HookedSend(benchmark::State& state)
{
    Class cls = objc_getClass("BenchHooked");
    // The hook goes in only when the class is first made. Hooking again on a later run would save
    // hookedValue as the original, and origValue would then call hookedValue without end.
    if (!cls) {
        cls = benchClass("BenchHooked");
        MSHookMessageEx(cls, sel("value:"), hookedValue, &origValue);
    }
    sendLoop(state, cls);
}
BENCHMARK(BM_HookedSend);

} // namespace

LUMIQA_RATIO(send_vs_virtual, "BM_CachedSend", "BM_VirtualCall");
LUMIQA_RATIO(send_vs_gnu_objc, "BM_CachedSend", "BM_GnuObjcLookupAndCall");
LUMIQA_RATIO(hooked_vs_plain, "BM_HookedSend", "BM_CachedSend");
