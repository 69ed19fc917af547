// The selector table, which interns by name so that equal names give equal pointers, and
// the readable names of signatures.
#include "platform/runtime/internal/ClassData.h"

#include <cxxabi.h>

#include <cstdlib>

namespace {

// byName owns the selectors and names owns the characters they point to. Entries are never
// removed, so a SEL stays valid once handed out.
struct SelectorTable {
    std::unordered_map<std::string, std::unique_ptr<Selector>> byName;
    std::vector<std::unique_ptr<char[]>> names;
};

SelectorTable& selectors()
{
    // Built on first use, so selectors can be interned while other static objects are still being
    // initialised.
    static SelectorTable table;
    return table;
}

std::string demangle(const char* mangled)
{
    int status = 0;
    // The demangler returns a malloc'd buffer, hence the free below, which also accepts null. On
    // failure the mangled name is used.
    char* readable = abi::__cxa_demangle(mangled, nullptr, nullptr, &status);
    std::string result = status == 0 && readable ? readable : mangled;
    std::free(readable);
    return result;
}

} // namespace

SEL sel_registerName(const char* name)
{
    std::lock_guard lock(runtime_detail::registryMutex());
    SelectorTable& table = selectors();
    auto found = table.byName.find(name);
    if (found != table.byName.end())
        return found->second.get();
    // The selector keeps its own copy, terminator included, so the caller's string need not
    // outlive the call.
    auto copy = std::make_unique<char[]>(std::char_traits<char>::length(name) + 1);
    std::char_traits<char>::copy(copy.get(), name, std::char_traits<char>::length(name) + 1);
    // The index is the table size before insertion: the first selector gets 0, the third gets 2.
    auto selector = std::make_unique<Selector>(Selector { copy.get(), static_cast<uint32_t>(table.byName.size()) });
    SEL result = selector.get();
    table.names.push_back(std::move(copy));
    table.byName.emplace(name, std::move(selector));
    return result;
}

const char* sel_getName(SEL sel) { return sel ? sel->name : "<null selector>"; }

namespace runtime_detail {
// One more than the highest index handed out so far.
uint32_t selectorCount()
{
    std::lock_guard lock(registryMutex());
    return static_cast<uint32_t>(selectors().byName.size());
}
} // namespace runtime_detail

// Null equals only null; otherwise differing pointers are settled by comparing the types.
bool sameSignature(const Signature* a, const Signature* b) { return a == b || (a && b && *a->type == *b->type); }

std::string signatureName(const Signature* signature)
{
    return signature ? demangle(signature->type->name()) : "<none>";
}
