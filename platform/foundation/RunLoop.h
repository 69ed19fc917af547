#pragma once
// The main run loop of a host process: the main queue, timers, readable file-descriptor
// sources and an observer run after every iteration.
//
// There is one loop per process, made on first use and never destroyed (so work queued by
// static destructors is simply dropped rather than touching a dead object). Whichever thread
// runs it is the main thread. Work, timers and sources may be added from any thread; a
// wake-up descriptor interrupts a loop that is waiting. All work, timer callbacks, source
// callbacks and the observer run on the thread that runs the loop, inside one of the run
// functions, never inside the call that added them.
//
// One iteration: wait (only when nothing is ready) for a source, a wake-up or the next timer;
// then run the work that was queued when the iteration began, in FIFO order; then the timers
// due by then, in due-time order and FIFO among equal times; then the callbacks of sources
// that became readable; then the iteration observer. Objects autoreleased during an iteration
// are released as it ends. Anything added during an iteration runs
// in a later one, never recursively.
#include "platform/foundation/UniqueFd.h"

#include <cstdint>
#include <deque>
#include <functional>
#include <map>
#include <memory>
#include <mutex>
#include <vector>

namespace device {

class RunLoop {
public:
    using Work = std::function<void()>;
    using TimerId = std::uint64_t;

    // The process's main loop.
    static RunLoop& main();

    // Queues `work` on the main queue.
    void perform(Work work);

    // Runs `work` once the clock has moved `delaySeconds` past now (a negative delay counts as
    // zero). Never early. Returns an id for cancelTimer.
    TimerId performAfter(double delaySeconds, Work work);

    // Forgets a timer that has not fired yet; an unknown or fired id does nothing.
    void cancelTimer(TimerId timer);

    // Calls `onReadable` whenever `fd` is readable or closed by its peer; the callback should
    // read from it (or remove the source). Replaces any source already on `fd`. The loop does
    // not own the descriptor and never closes it. A negative descriptor is refused.
    void addSource(int fd, Work onReadable);

    // Stops watching `fd`; a callback already chosen for this iteration is not called.
    void removeSource(int fd);

    // Sets (or, with an empty function, clears) the function run at the end of every iteration.
    void setIterationObserver(Work observer);

    // Runs iterations until the main queue is empty and no timer is pending. On the real clock
    // it waits for pending timers to come due; on the manual clock it stops once nothing more
    // is due now. Sources are served while it runs but do not keep it running. Always runs at
    // least one iteration.
    void runUntilIdle();

    // Runs everything, sources included, for `seconds` of the clock in use. On the manual clock
    // it never waits: it settles all work at the current time, then moves the clock to the next
    // timer due before the end (or to the end) and repeats, finishing with the clock at the end.
    void runFor(double seconds);

    // Runs one iteration, waiting at most `maxWaitSeconds` (and no longer than the next timer)
    // when nothing is ready; never waits on the manual clock. Returns whether any work, timer
    // or source callback ran.
    bool runOnce(double maxWaitSeconds);

    // Drops all queued work, timers, sources and the observer.
    void resetForTesting();

    RunLoop(const RunLoop&) = delete;
    RunLoop& operator=(const RunLoop&) = delete;

private:
    struct TimerKey {
        double due;
        TimerId id;
        bool operator<(const TimerKey& other) const { return due != other.due ? due < other.due : id < other.id; }
    };
    struct Source {
        std::uint64_t generation;
        std::shared_ptr<Work> onReadable;
    };
    struct ReadySource {
        int fd;
        std::uint64_t generation;
        bool closedDescriptor;
    };

    RunLoop();

    bool iterate(double maxWaitSeconds);
    std::vector<ReadySource> waitForSources(double maxWaitSeconds);
    bool runQueuedWork(std::size_t count);
    bool runDueTimers(double now, TimerId idLimit);
    bool runReadySources(const std::vector<ReadySource>& ready);
    bool hasWorkDueLocked(double now) const;
    bool hasPendingWork() const;
    void wake();
    void drainWakeups();
    static void reopenWakeupAfterFork();

    mutable std::mutex m_mutex;
    std::deque<Work> m_queue;
    std::map<TimerKey, Work> m_timers;
    TimerId m_nextTimerId { 1 };
    std::map<int, Source> m_sources;
    std::uint64_t m_nextSourceGeneration { 1 };
    std::shared_ptr<Work> m_iterationObserver;
    UniqueFd m_wakeFd;
};

} // namespace device
