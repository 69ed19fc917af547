#include "platform/foundation/internal/ChangeCounters.h"

#include "platform/foundation/internal/SharedMapping.h"

#include <atomic>
#include <sys/mman.h>

namespace device {

namespace {
constexpr std::size_t kFileSize = ChangeCounters::kSlotCount * sizeof(uint64_t);

static_assert(std::atomic_ref<uint64_t>::is_always_lock_free,
    "the counters are shared between processes, so their atomics must not use a lock");

} // namespace

std::unique_ptr<ChangeCounters> ChangeCounters::open(
    const std::filesystem::path& root, const std::filesystem::path& path, std::string* error)
{
    void* mapped = mapSharedFile(root, path, kFileSize, error);
    return mapped ? std::unique_ptr<ChangeCounters>(new ChangeCounters(static_cast<uint64_t*>(mapped))) : nullptr;
}

ChangeCounters::~ChangeCounters() { ::munmap(m_slots, kFileSize); }

std::size_t ChangeCounters::slotFor(std::string_view domain)
{
    // FNV-1a: fixed by this code, not by the standard library, so all processes agree.
    uint64_t hash = 0xcbf29ce484222325ULL;
    for (unsigned char c : domain) {
        hash ^= c;
        hash *= 0x100000001b3ULL;
    }
    return static_cast<std::size_t>(hash % kSlotCount);
}

uint64_t ChangeCounters::load(std::size_t slot) const
{
    return std::atomic_ref<uint64_t>(m_slots[slot]).load(std::memory_order_acquire);
}

uint64_t ChangeCounters::bump(std::size_t slot)
{
    return std::atomic_ref<uint64_t>(m_slots[slot]).fetch_add(1, std::memory_order_acq_rel) + 1;
}

} // namespace device
