// Defaults reads: a present key of an unchanged domain, served from memory, against one stat()
// of the domain's file, the system call a naive freshness check would pay on every read.
#include "platform/foundation/DefaultsStore.h"
#include "tests/bench/RatioReporter.h"

#include <stdlib.h>
#include <sys/stat.h>

namespace {

constexpr const char* kDomain = "com.example.bench";

// A device root holding one synchronised domain with a handful of keys; removed afterwards.
struct BenchRoot {
    BenchRoot()
    {
        char pattern[] = "/tmp/lumiqa-defaults-bench-XXXXXX";
        path = ::mkdtemp(pattern);
        store = std::make_unique<device::DefaultsStore>(path);
        for (const char* key : { "enabled", "blurRadius", "cornerRadius", "shadowOpacity", "tint" })
            store->setValue(kDomain, key, device::PlistPtr(plist_new_uint(7)));
        store->synchronize();
    }
    ~BenchRoot()
    {
        store.reset();
        std::error_code ignored;
        std::filesystem::remove_all(path, ignored);
    }
    std::filesystem::path path;
    std::unique_ptr<device::DefaultsStore> store;
};

void BM_DefaultsPresentKeyRead(benchmark::State& state)
{
    BenchRoot root;
    for (auto _ : state) {
        plist_t value = plist_dict_get_item(root.store->snapshot(kDomain).content.get(), "cornerRadius");
        benchmark::DoNotOptimize(value);
    }
}
BENCHMARK(BM_DefaultsPresentKeyRead);

void BM_StatDomainFile(benchmark::State& state)
{
    BenchRoot root;
    std::string file = root.store->fileForDomain(kDomain).string();
    struct stat info {};
    for (auto _ : state) {
        int result = ::stat(file.c_str(), &info);
        benchmark::DoNotOptimize(result);
        benchmark::DoNotOptimize(info);
    }
}
BENCHMARK(BM_StatDomainFile);

} // namespace

LUMIQA_RATIO(defaults_read_vs_stat, "BM_DefaultsPresentKeyRead", "BM_StatDomainFile");
