// Defaults reads: a present key of an unchanged domain, served from memory, against one stat()
// of the domain's file, the system call a naive freshness check would pay on every read. The
// ratio is taken on the read the tweak makes (NSUserDefaults objectForKey:inDomain:); the
// store's own read is shown beside it. Before timing, a write from another process must be
// seen at the next read, so the cheap read is not bought by staleness.
#include "platform/foundation/CollectionMessages.h"
#include "platform/foundation/DefaultsMessages.h"
#include "platform/foundation/DefaultsStore.h"
#include "platform/foundation/DeviceRoot.h"
#include "platform/foundation/NSNumber.h"
#include "platform/foundation/NSString.h"
#include "platform/foundation/NSUserDefaults.h"
#include "tests/bench/RatioReporter.h"
#include "tests/support/ScratchFolder.h"

#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

namespace {

constexpr const char* kDomain = "com.example.bench";

// The process's device root for these benchmarks, made the device root on the first call (the
// shared store binds to it on first use) and removed with the static objects at exit.
const std::filesystem::path& benchRoot()
{
    static const ScratchFolder root("lumiqa-defaults-bench");
    [[maybe_unused]] static const bool madeTheDeviceRoot = [] {
        device::setRoot(root.path());
        return true;
    }();
    return root.path();
}

void writeInThisProcess(const char* key, long long value)
{
    setObjectForKeyInDomain(standardUserDefaults(), NSNumberWithLongLong(value), NSStr(key), NSStr(kDomain));
    synchronize(standardUserDefaults());
}

long long readNow(const char* key)
{
    AutoreleasePool pool;
    return longLongValueOf(objectForKeyInDomain(standardUserDefaults(), NSStr(key), NSStr(kDomain)));
}

// A child process writes `value`; true when this process's next read sees it.
bool anotherProcessWriteIsSeen(long long value)
{
    const pid_t child = fork();
    if (child == 0) {
        AutoreleasePool pool;
        writeInThisProcess("cornerRadius", value);
        _exit(0);
    }
    int status = 0;
    waitpid(child, &status, 0);
    return readNow("cornerRadius") == value;
}

void BM_DefaultsPresentKeyRead(benchmark::State& state)
{
    benchRoot();
    {
        AutoreleasePool pool;
        for (const char* key : { "enabled", "blurRadius", "cornerRadius", "shadowOpacity", "tint" })
            writeInThisProcess(key, 7);
    }
    if (!anotherProcessWriteIsSeen(8)) {
        state.SkipWithError("a write from another process was not seen at the next read");
        return;
    }
    id key = NSStrRef("cornerRadius").leak();
    id domain = NSStrRef(kDomain).leak();
    id receiver = standardUserDefaults();
    for (auto _ : state) {
        AutoreleasePool pool;
        id value = objectForKeyInDomain(receiver, key, domain);
        benchmark::DoNotOptimize(value);
    }
    objc_release(key);
    objc_release(domain);
}
BENCHMARK(BM_DefaultsPresentKeyRead);

void BM_DefaultsStoreSnapshotRead(benchmark::State& state)
{
    benchRoot();
    device::DefaultsStore& store = device::DefaultsStore::shared();
    for (auto _ : state) {
        plist_t value = plist_dict_get_item(store.snapshot(kDomain).content.get(), "cornerRadius");
        benchmark::DoNotOptimize(value);
    }
}
BENCHMARK(BM_DefaultsStoreSnapshotRead);

void BM_StatDomainFile(benchmark::State& state)
{
    const std::string file = device::DefaultsStore::shared().fileForDomain(kDomain).string();
    struct stat info { };
    for (auto _ : state) {
        int result = ::stat(file.c_str(), &info);
        benchmark::DoNotOptimize(result);
        benchmark::DoNotOptimize(info);
    }
}
BENCHMARK(BM_StatDomainFile);

} // namespace

LUMIQA_RATIO(defaults_read_vs_stat, "BM_DefaultsPresentKeyRead", "BM_StatDomainFile");
