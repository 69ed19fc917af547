/*
 * Keeps a 64-bit count in a shared file mapping and works on it with atomic operations, so that
 * processes see one another's increments.
 */
#include "platform/foundation/internal/SharedCounter.h"

#include "platform/foundation/SystemLog.h"
#include "platform/foundation/internal/SharedMapping.h"

#include <atomic>
#include <string>

#include <sys/mman.h>

namespace device {

std::unique_ptr<SharedCounter> SharedCounter::open(const std::filesystem::path& root, const std::filesystem::path& file)
{
    std::string error;
    void* mapped = mapSharedFile(root, file, sizeof(std::uint64_t), &error);
    if (!mapped) {
        systemLog("SharedCounter: " + error);
        return nullptr;
    }
    // The object takes over the mapping.
    return std::unique_ptr<SharedCounter>(new SharedCounter(static_cast<std::uint64_t*>(mapped)));
}

SharedCounter::SharedCounter(std::uint64_t* word)
    : m_word(word)
{
}

// The length must match the one open() mapped.
SharedCounter::~SharedCounter() { ::munmap(m_word, sizeof(std::uint64_t)); }

std::uint64_t SharedCounter::value() const
{
    // Acquire pairs with the release half of increment(). The mapping starts on a page boundary,
    // which gives atomic_ref its alignment.
    return std::atomic_ref<std::uint64_t>(*m_word).load(std::memory_order_acquire);
}

void SharedCounter::increment() { std::atomic_ref<std::uint64_t>(*m_word).fetch_add(1, std::memory_order_acq_rel); }

} // namespace device
