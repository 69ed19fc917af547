// The defaults store, from the domain file up: the input is the file another program left at
// the domain's path; the store reads it, one key is set and synchronised, and a fresh store
// reads the result. Invariants: a good file stays and keeps every key; a bad one is moved
// aside byte for byte and the domain reads as empty; the write reads back.
#include "tests/fuzz/FuzzFiles.h"

#include "platform/foundation/DefaultsStore.h"
#include "platform/foundation/Effects.h"
#include "platform/foundation/SystemLog.h"

#include <cstdlib>

namespace {

constexpr const char* kDomain = "com.example.fuzzed";
constexpr const char* kKey = "fuzz.written";

std::string stringAt(plist_t dictionary, const char* key)
{
    plist_t node = plist_dict_get_item(dictionary, key);
    char* text = nullptr;
    if (node && plist_get_node_type(node) == PLIST_STRING)
        plist_get_string_val(node, &text);
    std::string value = text ? text : "";
    std::free(text);
    return value;
}

void readWriteAndReadAgain(std::string_view bytes)
{
    static const std::filesystem::path root = fuzz::scratchFolder() / "store-root";
    std::filesystem::remove_all(root);

    device::DefaultsStore store(root);
    const std::filesystem::path file = store.fileForDomain(kDomain);
    const std::filesystem::path aside = file.string() + ".corrupt";
    fuzz::writeFile(file, bytes);

    device::PlistPtr expected = device::parsePropertyList(bytes);
    const bool good = expected && plist_get_node_type(expected.get()) == PLIST_DICT;
    const uint32_t keys = good ? plist_dict_get_size(expected.get()) : 0;

    fuzz::check(plist_dict_get_size(store.snapshot(kDomain).content.get()) == keys, "the domain reads other keys");
    if (good) {
        fuzz::check(fuzz::readFile(file) == bytes, "a good file was changed by reading it");
        fuzz::check(!std::filesystem::exists(aside), "a good file was moved aside");
    } else {
        fuzz::check(!std::filesystem::exists(file), "a bad file was left in place");
        fuzz::check(fuzz::readFile(aside) == bytes, "a bad file was not kept aside whole");
    }

    store.setValue(kDomain, kKey, device::PlistPtr(plist_new_string("value")));
    fuzz::check(store.synchronize(kDomain), "the write failed");

    device::DefaultsStore fresh(root);
    plist_t content = fresh.snapshot(kDomain).content.get();
    fuzz::check(stringAt(content, kKey) == "value", "the write does not read back");
    const bool added = !good || !plist_dict_get_item(expected.get(), kKey);
    fuzz::check(plist_dict_get_size(content) == keys + (added ? 1 : 0), "the write lost or gained keys");
    if (!good)
        fuzz::check(fuzz::readFile(aside) == bytes, "the write touched the file kept aside");
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    readWriteAndReadAgain(fuzz::bytesOf(data, size));
    // Every write is recorded and every refusal logged: cleared once the stores are gone, so that
    // a run of millions neither fills memory nor leaves allocations libFuzzer takes for a leak.
    device::clearSystemLogForTesting();
    device::clearEffectsForTesting();
    return 0;
}
