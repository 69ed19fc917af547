#include "sim/render/DrawingThreads.h"

#include <algorithm>
#include <chrono>
#include <utility>

namespace sim {

namespace {

// Below this many pixels, waking another thread costs more than it saves.
constexpr long kPixelsWorthSplitting = 16L * 1024;

thread_local DrawingThreads* currentThreads = nullptr;

// The parts a split is cut into for each thread: enough that a thread the machine runs late
// holds up little more than its part in progress, few enough that taking one costs nothing.
constexpr int kPartsPerThread = 4;

// The word of a split's round, its number of parts and the next part to take.
constexpr uint64_t nextWord(uint32_t round, int parts, int part)
{
    return static_cast<uint64_t>(round) << 32 | static_cast<uint64_t>(parts) << 16 | static_cast<uint64_t>(part);
}
constexpr uint32_t roundOf(uint64_t word) { return static_cast<uint32_t>(word >> 32); }
constexpr int partsOf(uint64_t word) { return static_cast<int>(word >> 16 & 0xffff); }
constexpr int partOf(uint64_t word) { return static_cast<int>(word & 0xffff); }

// How long a thread waits for work (or for the others' parts) by spinning before it sleeps.
constexpr auto kSpinning = std::chrono::microseconds(2000);
constexpr auto kKeepingTheProcessor = std::chrono::microseconds(200);

// Spins until `ready` holds or kSpinning has passed; answers whether it holds.
template<class Ready>
bool spinUntil(const Ready& ready)
{
    // The processor is kept at first: a yield on a busy machine gives it up for a whole
    // time slice, far longer than a frame's splits are apart.
    const auto start = std::chrono::steady_clock::now();
    for (int checks = 0;; ++checks) {
        if (ready())
            return true;
        if (checks % 64 == 63) {
            const auto spun = std::chrono::steady_clock::now() - start;
            if (spun > kSpinning)
                return false;
            if (spun > kKeepingTheProcessor)
                std::this_thread::yield();
        }
        __builtin_ia32_pause();
    }
}

} // namespace

DrawingThreads::DrawingThreads(int count)
{
    const int helpers = std::max(count, 1) - 1;
    for (int i = 0; i < helpers; ++i)
        m_helpers.emplace_back([this] { serve(); });
}

DrawingThreads::~DrawingThreads()
{
    m_stopping = true;
    {
        const std::lock_guard lock(m_mutex);
    }
    m_wake.notify_all();
    for (std::thread& helper : m_helpers)
        helper.join();
}

int DrawingThreads::boundary(int part) const
{
    return std::min(m_total, static_cast<int>(static_cast<long>(m_units) * part / m_parts) * m_grain);
}

void DrawingThreads::split(int total, int grain, const std::function<void(int, int)>& work)
{
    if (total <= 0)
        return;
    grain = std::max(grain, 1);
    const int units = (total + grain - 1) / grain;
    const int parts = std::min(count() * kPartsPerThread, units);
    if (count() <= 1 || parts <= 1 || m_splitting) {
        work(0, total);
        return;
    }
    m_splitting = true;
    m_work = &work;
    m_total = total;
    m_grain = grain;
    m_units = units;
    m_parts = parts;
    m_partsDone.store(0, std::memory_order_relaxed);
    const uint32_t round = roundOf(m_next.load(std::memory_order_relaxed)) + 1;
    m_next.store(nextWord(round, parts, 0), std::memory_order_release); // publishes the split above
    {
        const std::lock_guard lock(m_mutex); // a helper about to sleep sees the new round
    }
    m_wake.notify_all();
    takeParts(round);
    const auto allDone = [this] { return m_partsDone.load(std::memory_order_acquire) == m_parts; };
    if (!spinUntil(allDone)) {
        std::unique_lock lock(m_mutex);
        m_done.wait(lock, allDone);
    }
    m_work = nullptr;
    m_splitting = false;
}

void DrawingThreads::takeParts(uint32_t round)
{
    uint64_t next = m_next.load(std::memory_order_acquire);
    for (;;) {
        if (roundOf(next) != round || partOf(next) >= partsOf(next))
            return;
        if (!m_next.compare_exchange_weak(next, next + 1, std::memory_order_acq_rel, std::memory_order_acquire))
            continue;
        // Taken: the split stays as it is until this part is done.
        const int part = partOf(next);
        (*m_work)(boundary(part), boundary(part + 1));
        if (m_partsDone.fetch_add(1, std::memory_order_acq_rel) + 1 == partsOf(next)) {
            {
                const std::lock_guard lock(m_mutex);
            }
            m_done.notify_one();
        }
        next = m_next.load(std::memory_order_acquire);
    }
}

void DrawingThreads::serve()
{
    uint32_t seen = 0;
    auto published = [&] { return m_stopping.load() || roundOf(m_next.load(std::memory_order_acquire)) != seen; };
    for (;;) {
        if (!spinUntil(published)) {
            std::unique_lock lock(m_mutex);
            m_wake.wait(lock, published);
        }
        if (m_stopping)
            return;
        seen = roundOf(m_next.load(std::memory_order_acquire));
        takeParts(seen);
    }
}

DrawingThreads::Scope::Scope(DrawingThreads& threads)
    : m_previous(std::exchange(currentThreads, &threads))
{
}

DrawingThreads::Scope::~Scope() { currentThreads = m_previous; }

int drawingThreadsToUse() { return std::thread::hardware_concurrency() >= 2 ? 2 : 1; }

int sharingThreads() { return currentThreads ? currentThreads->count() : 1; }

void splitWork(int total, long pixels, int grain, const std::function<void(int begin, int end)>& work)
{
    if (currentThreads && currentThreads->count() > 1 && pixels >= kPixelsWorthSplitting)
        currentThreads->split(total, grain, work);
    else if (total > 0)
        work(0, total);
}

} // namespace sim
