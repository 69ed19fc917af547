#include "sim/render/DrawingThreads.h"

#include <algorithm>
#include <chrono>
#include <utility>

namespace sim {

namespace {

// Below this many pixels, waking another thread costs more than it saves.
constexpr long kPixelsWorthSplitting = 16L * 1024;

thread_local DrawingThreads* t_current = nullptr;

// How long a thread waits for work (or for the others' parts) by spinning before it sleeps.
constexpr auto kSpinning = std::chrono::microseconds(2000);

// Spins until `ready` holds or kSpinning has passed; answers whether it holds.
template<class Ready>
bool spinUntil(const Ready& ready)
{
    const auto until = std::chrono::steady_clock::now() + kSpinning;
    for (int checks = 0;; ++checks) {
        if (ready())
            return true;
        if (checks % 64 == 63 && std::chrono::steady_clock::now() > until)
            return false;
        std::this_thread::yield();
    }
}

} // namespace

DrawingThreads::DrawingThreads(int count)
{
    const int helpers = std::max(count, 1) - 1;
    m_parts.resize(static_cast<size_t>(helpers));
    for (int i = 0; i < helpers; ++i)
        m_helpers.emplace_back([this, i] { serve(static_cast<size_t>(i)); });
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

void DrawingThreads::split(int total, int grain, const std::function<void(int, int)>& work)
{
    if (total <= 0)
        return;
    grain = std::max(grain, 1);
    const int units = (total + grain - 1) / grain;
    const int parts = std::min(count(), units);
    if (parts <= 1 || m_splitting) {
        work(0, total);
        return;
    }
    auto boundary
        = [&](int part) { return std::min(total, static_cast<int>(static_cast<long>(units) * part / parts) * grain); };
    m_splitting = true;
    m_work = &work;
    for (size_t helper = 0; helper < m_parts.size(); ++helper) {
        const int part = static_cast<int>(helper) + 1;
        m_parts[helper] = part < parts ? Part { boundary(part), boundary(part + 1) } : Part {};
    }
    m_running.store(static_cast<int>(m_parts.size()));
    m_round.fetch_add(1, std::memory_order_release);
    {
        const std::lock_guard lock(m_mutex); // a helper about to sleep sees the new round
    }
    m_wake.notify_all();
    work(0, boundary(1));
    if (!spinUntil([this] { return m_running.load(std::memory_order_acquire) == 0; })) {
        std::unique_lock lock(m_mutex);
        m_done.wait(lock, [this] { return m_running.load(std::memory_order_acquire) == 0; });
    }
    m_work = nullptr;
    m_splitting = false;
}

void DrawingThreads::serve(size_t helper)
{
    unsigned long seen = 0;
    auto published = [&] { return m_stopping.load() || m_round.load(std::memory_order_acquire) != seen; };
    for (;;) {
        if (!spinUntil(published)) {
            std::unique_lock lock(m_mutex);
            m_wake.wait(lock, published);
        }
        if (m_stopping)
            return;
        seen = m_round.load(std::memory_order_acquire);
        const Part part = m_parts[helper];
        if (part.end > part.begin)
            (*m_work)(part.begin, part.end);
        if (m_running.fetch_sub(1, std::memory_order_acq_rel) == 1) {
            {
                const std::lock_guard lock(m_mutex);
            }
            m_done.notify_one();
        }
    }
}

DrawingThreads::Scope::Scope(DrawingThreads& threads)
    : m_previous(std::exchange(t_current, &threads))
{
}

DrawingThreads::Scope::~Scope() { t_current = m_previous; }

int drawingThreadsToUse() { return std::thread::hardware_concurrency() >= 2 ? 2 : 1; }

int sharingThreads() { return t_current ? t_current->count() : 1; }

void splitWork(int total, long pixels, int grain, const std::function<void(int begin, int end)>& work)
{
    if (t_current && t_current->count() > 1 && pixels >= kPixelsWorthSplitting)
        t_current->split(total, grain, work);
    else if (total > 0)
        work(0, total);
}

} // namespace sim
