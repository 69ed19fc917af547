#include "platform/foundation/RunLoop.h"

#include "platform/foundation/Clock.h"
#include "platform/foundation/SystemLog.h"
#include "platform/runtime/Object.h"

#include <algorithm>
#include <cerrno>
#include <cmath>
#include <cstring>
#include <limits>
#include <string>

#include <poll.h>
#include <pthread.h>
#include <sys/eventfd.h>
#include <unistd.h>

namespace device {

namespace {

constexpr double kForever = std::numeric_limits<double>::infinity();

// Waits longer than this are treated as "until something happens".
constexpr double kLongestTimedWait = 1e9;

// Plain pointer to the loop for the fork handler, which takes no arguments.
RunLoop* theMainLoop = nullptr;

int openWakeup()
{
    // Non-blocking, so that neither a write to a full counter nor a read of an empty one can stall
    // the caller.
    int fd = ::eventfd(0, EFD_NONBLOCK | EFD_CLOEXEC);
    if (fd < 0)
        systemLog(std::string("RunLoop: no wake-up descriptor (") + std::strerror(errno)
            + "); work posted from other threads waits for the next timer or source");
    return fd;
}

} // namespace

RunLoop& RunLoop::main()
{
    static RunLoop* loop = [] {
        // Set before the fork handler is registered, since the handler reads it.
        theMainLoop = new RunLoop;
        ::pthread_atfork(nullptr, nullptr, &RunLoop::reopenWakeupAfterFork);
        return theMainLoop;
    }();
    return *loop;
}

RunLoop::RunLoop()
    : m_wakeFd(openWakeup())
{
}

// A forked child must not share the parent's wake-up counter: a wake-up read by one would be
// lost to the other.
void RunLoop::reopenWakeupAfterFork()
{
    if (!theMainLoop)
        return;
    theMainLoop->m_wakeFd.reset(openWakeup());
}

void RunLoop::perform(Work work)
{
    {
        std::lock_guard lock(m_mutex);
        m_queue.push_back(std::move(work));
    }
    wake();
}

RunLoop::TimerId RunLoop::performAfter(double delaySeconds, Work work)
{
    // NaN counts as zero: as a due time it would compare as neither before nor after any other key
    // and break the map's order.
    double delay = std::isnan(delaySeconds) ? 0.0 : std::max(0.0, delaySeconds);
    TimerId id;
    {
        std::lock_guard lock(m_mutex);
        // Ids only grow, which gives FIFO order among equal due times and lets runDueTimers
        // recognise timers added during a pass.
        id = m_nextTimerId++;
        m_timers.emplace(TimerKey { clockNow() + delay, id }, std::move(work));
    }
    wake();
    return id;
}

void RunLoop::cancelTimer(TimerId timer)
{
    std::lock_guard lock(m_mutex);
    // The map is sorted by due time first, so finding a timer by id alone takes a linear scan.
    auto found = std::find_if(
        m_timers.begin(), m_timers.end(), [timer](const auto& entry) { return entry.first.id == timer; });
    if (found != m_timers.end())
        m_timers.erase(found);
}

void RunLoop::addSource(int fd, Work onReadable)
{
    if (fd < 0) {
        systemLog("RunLoop: refused a source with descriptor " + std::to_string(fd));
        return;
    }
    {
        std::lock_guard lock(m_mutex);
        // A fresh generation marks this as a different source even when the descriptor number is
        // reused, so readiness seen for the old one is not delivered to the new callback.
        m_sources[fd] = Source { m_nextSourceGeneration++, std::make_shared<Work>(std::move(onReadable)) };
    }
    wake();
}

void RunLoop::removeSource(int fd)
{
    std::lock_guard lock(m_mutex);
    m_sources.erase(fd);
}

void RunLoop::setIterationObserver(Work observer)
{
    std::lock_guard lock(m_mutex);
    // Shared ownership lets iterate call the observer after unlocking, even if the observer
    // replaces itself.
    m_iterationObserver = observer ? std::make_shared<Work>(std::move(observer)) : nullptr;
}

void RunLoop::runUntilIdle()
{
    do {
        bool timersPending;
        {
            std::lock_guard lock(m_mutex);
            timersPending = !m_timers.empty();
        }
        // With no timers the wait is zero, so that idle sources cannot hold the loop. With timers,
        // waitForSources shortens the endless wait to the next due time.
        iterate(timersPending ? kForever : 0.0);
    } while (hasPendingWork());
}

void RunLoop::runFor(double seconds)
{
    double end = clockNow() + (std::isnan(seconds) ? 0.0 : std::max(0.0, seconds));
    if (!usingManualClock()) {
        do
            iterate(std::max(0.0, end - clockNow()));
        while (clockNow() < end);
        return;
    }
    // With the manual clock at 0, timers at 2 and 5 and `seconds` 3, the clock stops at 2, where
    // the first timer fires, then at 3, where the loop returns with the second still pending.
    for (;;) {
        bool dueNow;
        // Callbacks may add work that is due at once, so passes repeat until nothing is due before
        // the clock moves.
        do {
            iterate(0.0);
            std::lock_guard lock(m_mutex);
            dueNow = hasWorkDueLocked(clockNow());
        } while (dueNow);
        double now = clockNow();
        if (now >= end)
            return;
        double target = end;
        {
            std::lock_guard lock(m_mutex);
            if (!m_timers.empty())
                target = std::min(target, m_timers.begin()->first.due);
        }
        advanceManualClockTo(target);
    }
}

bool RunLoop::runOnce(double maxWaitSeconds) { return iterate(std::isnan(maxWaitSeconds) ? 0.0 : maxWaitSeconds); }

void RunLoop::resetForTesting()
{
    // The id and generation counters keep their values, so an old timer id cannot match a timer
    // added later.
    std::lock_guard lock(m_mutex);
    m_queue.clear();
    m_timers.clear();
    m_sources.clear();
    m_iterationObserver = nullptr;
}

bool RunLoop::iterate(double maxWaitSeconds)
{
    std::vector<ReadySource> ready = waitForSources(maxWaitSeconds);
    // What the iteration's work autoreleases is released as the iteration ends.
    AutoreleasePool pool;
    // Read after the wait, so that a timer the wait was for counts as due.
    double now = clockNow();
    std::size_t queued;
    TimerId timerLimit;
    {
        std::lock_guard lock(m_mutex);
        queued = m_queue.size();
        timerLimit = m_nextTimerId;
    }
    bool didWork = runQueuedWork(queued);
    // `|=` evaluates its right side regardless, so timers and sources get their turn even when
    // queued work ran.
    didWork |= runDueTimers(now, timerLimit);
    didWork |= runReadySources(ready);

    std::shared_ptr<Work> observer;
    {
        std::lock_guard lock(m_mutex);
        observer = m_iterationObserver;
    }
    if (observer)
        (*observer)();
    return didWork;
}

std::vector<RunLoop::ReadySource> RunLoop::waitForSources(double maxWaitSeconds)
{
    std::vector<pollfd> fds;
    std::vector<std::uint64_t> generations;
    double wait = 0.0;
    {
        std::lock_guard lock(m_mutex);
        double now = clockNow();
        if (!usingManualClock() && !hasWorkDueLocked(now)) {
            wait = std::max(0.0, maxWaitSeconds);
            if (!m_timers.empty())
                wait = std::min(wait, std::max(0.0, m_timers.begin()->first.due - now));
        }
        if (m_wakeFd.isOpen())
            fds.push_back(pollfd { m_wakeFd.get(), POLLIN, 0 });
        for (const auto& [fd, source] : m_sources) {
            fds.push_back(pollfd { fd, POLLIN, 0 });
            generations.push_back(source.generation);
        }
    }

    timespec timeout {};
    timespec* timeoutOrForever = &timeout;
    if (wait > kLongestTimedWait) {
        timeoutOrForever = nullptr;
    } else {
        // Round up so that a timer is never found "not yet due" just after the wait ends.
        double whole = std::floor(wait);
        timeout.tv_sec = static_cast<time_t>(whole);
        timeout.tv_nsec = static_cast<long>(std::ceil((wait - whole) * 1e9));
        if (timeout.tv_nsec >= 1000000000L) {
            timeout.tv_sec += 1;
            timeout.tv_nsec -= 1000000000L;
        }
    }
    if (fds.empty() && !timeoutOrForever)
        return {};
    int count = ::ppoll(fds.data(), fds.size(), timeoutOrForever, nullptr);
    if (count <= 0)
        return {};

    std::size_t first = 0;
    if (m_wakeFd.isOpen() && !fds.empty() && fds[0].fd == m_wakeFd.get()) {
        if (fds[0].revents)
            drainWakeups();
        first = 1;
    }
    std::vector<ReadySource> ready;
    for (std::size_t i = first; i < fds.size(); ++i) {
        if (fds[i].revents)
            ready.push_back(ReadySource { fds[i].fd, generations[i - first], (fds[i].revents & POLLNVAL) != 0 });
    }
    return ready;
}

// Takes at most `count` items. If two are queued and the first adds a third, the third goes to the
// back and waits for the next pass.
bool RunLoop::runQueuedWork(std::size_t count)
{
    bool didWork = false;
    for (std::size_t i = 0; i < count; ++i) {
        Work work;
        {
            std::lock_guard lock(m_mutex);
            // A callback may have emptied the queue through resetForTesting.
            if (m_queue.empty())
                break;
            work = std::move(m_queue.front());
            m_queue.pop_front();
        }
        if (work)
            work();
        didWork = true;
    }
    return didWork;
}

// Fires, one at a time, the timers that were due at `now` and existed when the iteration
// began (ids below `idLimit`), so a timer cancelled by an earlier callback does not fire.
bool RunLoop::runDueTimers(double now, TimerId idLimit)
{
    bool didWork = false;
    for (;;) {
        Work work;
        {
            std::lock_guard lock(m_mutex);
            // The search restarts from the front each time because the last callback may have
            // changed the map.
            auto next = m_timers.begin();
            // Steps over due timers added during this pass; otherwise a callback that rearms
            // itself with no delay could keep this loop running on a manual clock.
            while (next != m_timers.end() && next->first.due <= now && next->first.id >= idLimit)
                ++next;
            if (next == m_timers.end() || next->first.due > now)
                break;
            work = std::move(next->second);
            m_timers.erase(next);
        }
        if (work)
            work();
        didWork = true;
    }
    return didWork;
}

bool RunLoop::runReadySources(const std::vector<ReadySource>& ready)
{
    bool didWork = false;
    for (const ReadySource& source : ready) {
        std::shared_ptr<Work> callback;
        {
            std::lock_guard lock(m_mutex);
            auto found = m_sources.find(source.fd);
            // An earlier callback in this pass may have removed or replaced the source.
            if (found == m_sources.end() || found->second.generation != source.generation)
                continue;
            if (source.closedDescriptor) {
                // Closed without removeSource: nothing will ever be readable on it again.
                m_sources.erase(found);
                systemLog("RunLoop: dropped the source on closed descriptor " + std::to_string(source.fd));
                continue;
            }
            // Holding a reference keeps the function alive while it runs, even if it removes its
            // own source.
            callback = found->second.onReadable;
        }
        if (callback && *callback)
            (*callback)();
        didWork = true;
    }
    return didWork;
}

// The caller must hold m_mutex. Only the first timer is examined, as the map is in due-time order.
bool RunLoop::hasWorkDueLocked(double now) const
{
    return !m_queue.empty() || (!m_timers.empty() && m_timers.begin()->first.due <= now);
}

bool RunLoop::hasPendingWork() const
{
    std::lock_guard lock(m_mutex);
    if (!m_queue.empty())
        return true;
    // Waiting does not move the manual clock, so future timers do not count as pending there.
    if (usingManualClock())
        return hasWorkDueLocked(clockNow());
    return !m_timers.empty();
}

void RunLoop::wake()
{
    if (!m_wakeFd.isOpen())
        return;
    std::uint64_t one = 1;
    // A full counter (EAGAIN) already means "wake up"; nothing else can go wrong here.
    [[maybe_unused]] ssize_t written = ::write(m_wakeFd.get(), &one, sizeof one);
}

void RunLoop::drainWakeups()
{
    std::uint64_t count;
    [[maybe_unused]] ssize_t got = ::read(m_wakeFd.get(), &count, sizeof count);
}

} // namespace device
