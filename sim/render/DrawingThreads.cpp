#include "sim/render/DrawingThreads.h"

#include <algorithm>
#include <utility>

namespace sim {

namespace {

// Below this many pixels, waking another thread costs more than it saves.
constexpr long kPixelsWorthSplitting = 32 * 1024;

thread_local DrawingThreads* t_current = nullptr;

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
    {
        const std::lock_guard lock(m_mutex);
        m_stopping = true;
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
    {
        const std::lock_guard lock(m_mutex);
        m_splitting = true;
        m_work = &work;
        for (size_t helper = 0; helper < m_parts.size(); ++helper) {
            const int part = static_cast<int>(helper) + 1;
            m_parts[helper] = part < parts ? Part { boundary(part), boundary(part + 1) } : Part {};
        }
        m_running = static_cast<int>(m_parts.size());
        ++m_round;
    }
    m_wake.notify_all();
    work(0, boundary(1));
    std::unique_lock lock(m_mutex);
    m_done.wait(lock, [this] { return m_running == 0; });
    m_work = nullptr;
    m_splitting = false;
}

void DrawingThreads::serve(size_t helper)
{
    unsigned long seen = 0;
    for (;;) {
        Part part;
        {
            std::unique_lock lock(m_mutex);
            m_wake.wait(lock, [&] { return m_stopping || m_round != seen; });
            if (m_stopping)
                return;
            seen = m_round;
            part = m_parts[helper];
        }
        runPart(part);
        {
            const std::lock_guard lock(m_mutex);
            --m_running;
        }
        m_done.notify_one();
    }
}

void DrawingThreads::runPart(const Part& part)
{
    if (part.end > part.begin)
        (*m_work)(part.begin, part.end);
}

DrawingThreads::Scope::Scope(DrawingThreads& threads)
    : m_previous(std::exchange(t_current, &threads))
{
}

DrawingThreads::Scope::~Scope() { t_current = m_previous; }

void splitWork(int total, long pixels, int grain, const std::function<void(int begin, int end)>& work)
{
    if (t_current && t_current->count() > 1 && pixels >= kPixelsWorthSplitting)
        t_current->split(total, grain, work);
    else if (total > 0)
        work(0, total);
}

} // namespace sim
