// The main run loop: queue order, timers on the manual and the real clock, sources, the
// iteration observer and posting from other threads.
#include "platform/foundation/Clock.h"
#include "platform/foundation/RunLoop.h"

#include <gtest/gtest.h>

#include <atomic>
#include <condition_variable>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

#include <unistd.h>

using device::RunLoop;

namespace {

// Every test starts with an empty loop on a manual clock reading kStart.
class RunLoopTest : public ::testing::Test {
protected:
    static constexpr double kStart = 100.0;

    void SetUp() override
    {
        // Tests that need real time switch the clock themselves; TearDown puts the real one back
        // for whatever runs next in the process.
        device::useManualClock(kStart);
        loop.resetForTesting();
    }
    void TearDown() override
    {
        // The main loop outlives each test, while the callbacks given to it capture the fixture
        // and test locals, so none may stay registered.
        loop.resetForTesting();
        device::useRealClock();
    }

    RunLoop::Work record(const std::string& label)
    {
        // The label is captured by value because the work runs later, when the caller's string may
        // be gone.
        return [this, label] { log.push_back(label); };
    }

    RunLoop& loop { RunLoop::main() };
    std::vector<std::string> log;
};

// Makes a descriptor readable on demand: send() puts one byte in, receive() takes it out again.
struct Pipe {
    Pipe() { EXPECT_EQ(::pipe(fds), 0); }
    ~Pipe()
    {
        ::close(fds[0]);
        ::close(fds[1]);
    }
    void send() { ASSERT_EQ(::write(fds[1], "x", 1), 1); }
    void receive()
    {
        char byte;
        ASSERT_EQ(::read(fds[0], &byte, 1), 1);
    }
    int readEnd() const { return fds[0]; }
    int fds[2] { -1, -1 };
};

TEST_F(RunLoopTest, QueueIsFifoAndWorkPostedFromWorkRunsInALaterIterationAfterTheObserver)
{
    loop.setIterationObserver(record("|"));
    // Work c is posted while the first iteration is running, so b and the observer come before it.
    // That gives a, b, | for the first iteration and c, | for the second.
    loop.perform([this] {
        log.push_back("a");
        loop.perform(record("c"));
    });
    loop.perform(record("b"));
    loop.runUntilIdle();
    EXPECT_EQ(log, (std::vector<std::string> { "a", "b", "|", "c", "|" }));

    log.clear();
    loop.setIterationObserver(nullptr);
    loop.perform(record("d"));
    loop.runUntilIdle();
    EXPECT_EQ(log, (std::vector<std::string> { "d" })) << "a cleared observer no longer runs";
}

TEST_F(RunLoopTest, TimersFireInDueOrderFifoAmongEqualTimesAndNeverEarly)
{
    struct Fired {
        std::string label;
        double due;
        double at;
    };
    std::vector<Fired> fired;
    // Binary fractions, so clock arithmetic is exact.
    const std::vector<std::pair<std::string, double>> timers {
        { "late", 0.75 },
        { "first", 0.25 },
        { "middle", 0.5 },
        { "second", 0.25 },
        { "now", 0.0 },
        { "past", -1.0 },
    };
    for (const auto& [label, delay] : timers) {
        // A negative delay counts as due now: max(0, -1) is 0, so "past" is due at 100 just like
        // "now" and follows it in the order added.
        double due = kStart + std::max(0.0, delay);
        loop.performAfter(delay, [&fired, label = label, due] { fired.push_back({ label, due, device::clockNow() }); });
    }

    loop.runUntilIdle();
    ASSERT_EQ(fired.size(), 2u) << "the manual clock stands still, so only timers due now fire";
    EXPECT_EQ(device::clockNow(), kStart);

    // This takes the clock to 100.375, past the two timers due at 100.25 but short of "middle" at
    // 100.5.
    loop.runFor(0.375);
    EXPECT_EQ(device::clockNow(), kStart + 0.375);
    ASSERT_EQ(fired.size(), 4u);

    // 100.375 + 0.125 is exactly 100.5, so a timer fires when the clock equals its due time, not
    // only once it has passed.
    device::advanceManualClock(0.125);
    loop.runUntilIdle();
    ASSERT_EQ(fired.size(), 5u) << "a hand-moved clock makes the next timer due";

    loop.runFor(10.0);
    std::vector<std::string> order;
    for (const Fired& each : fired) {
        order.push_back(each.label);
        EXPECT_GE(each.at, each.due) << each.label << " fired early";
    }
    EXPECT_EQ(order, (std::vector<std::string> { "now", "past", "first", "second", "middle", "late" }));
    // "late" is due at 100.75 while the run ends at 110.5, so the clock has to stop at the due
    // time on its way.
    EXPECT_EQ(fired.back().at, fired.back().due) << "runFor lands the clock on a timer's due time";
    EXPECT_EQ(device::clockNow(), kStart + 10.5);
}

TEST_F(RunLoopTest, TimerAddedByATimerForNowFiresLaterAndACancelledTimerNever)
{
    // Declared ahead of the first timer because that callback needs the id, which exists only
    // after the later performAfter. Capturing by reference works since nothing fires before
    // runFor.
    RunLoop::TimerId doomed = 0;
    loop.performAfter(1.0, [&] {
        log.push_back("first");
        loop.performAfter(0.0, record("added"));
        loop.cancelTimer(doomed);
    });
    doomed = loop.performAfter(1.0, record("doomed"));
    loop.performAfter(1.0, record("third"));
    // Adds a bar only after new entries, so iterations in which nothing fired do not affect the
    // expected list.
    loop.setIterationObserver([this] {
        if (!log.empty() && log.back() != "|")
            log.push_back("|");
    });
    loop.runFor(2.0);
    EXPECT_EQ(log, (std::vector<std::string> { "first", "third", "|", "added", "|" }));
}

TEST_F(RunLoopTest, SourcesAreServedWhileRunningButDoNotKeepItRunning)
{
    Pipe first;
    Pipe second;
    int calls = 0;
    // The callback has to take the byte out; otherwise the descriptor would stay readable and the
    // source would be served again.
    loop.addSource(first.readEnd(), [&] {
        ++calls;
        first.receive();
    });
    loop.runUntilIdle();
    EXPECT_EQ(calls, 0) << "nothing to read; returned although a source is registered";

    first.send();
    loop.runUntilIdle();
    EXPECT_EQ(calls, 1);

    // Two sources ready at once; whichever runs first removes the other, which must then not run.
    int removalCalls = 0;
    // The returned callback refers to the pipes themselves, which live until the end of the test,
    // so it stays valid after this helper returns.
    auto removeOther = [&](Pipe& mine, Pipe& other) {
        return [&] {
            ++removalCalls;
            mine.receive();
            loop.removeSource(other.readEnd());
        };
    };
    loop.addSource(first.readEnd(), removeOther(first, second));
    loop.addSource(second.readEnd(), removeOther(second, first));
    first.send();
    second.send();
    loop.runUntilIdle();
    // Which of the two ran is left open; the count only shows that the removed one did not run as
    // well.
    EXPECT_EQ(removalCalls, 1);
    EXPECT_EQ(calls, 1) << "addSource replaced the first callback";
}

TEST_F(RunLoopTest, RealClockRunUntilIdleWaitsForTimersAndNeverFiresEarly)
{
    device::useRealClock();
    double scheduled = device::clockNow();
    double firedAt = 0.0;
    loop.performAfter(0.02, [&] { firedAt = device::clockNow(); });
    // On the manual clock this call returned with future timers still pending; on the real clock
    // it has to wait for the timer.
    loop.runUntilIdle();
    EXPECT_GE(firedAt, scheduled + 0.02);

    Pipe pipe;
    int reads = 0;
    loop.addSource(pipe.readEnd(), [&] {
        ++reads;
        pipe.receive();
    });
    pipe.send();
    loop.runFor(0.01);
    EXPECT_EQ(reads, 1) << "runFor serves sources";
}

// A worker thread and the loop hand a counter back and forth, so most posts arrive while the
// loop is waiting: only the wake-up can end that wait (the loop would otherwise sleep an hour).
TEST_F(RunLoopTest, WorkPostedFromAnotherThreadWakesAWaitingLoop)
{
    device::useRealClock();
    constexpr int kRounds = 200;
    std::mutex mutex;
    std::condition_variable turn;
    int handedBack = 0;
    std::vector<int> ran;

    std::thread worker([&] {
        for (int round = 0; round < kRounds; ++round) {
            {
                std::unique_lock lock(mutex);
                // The worker posts round n only after round n - 1 has run, so at most one piece of
                // work is outstanding.
                turn.wait(lock, [&] { return handedBack == round; });
            }
            // The round is captured by value because the worker's loop variable moves on. The
            // vector needs no lock of its own, since only the thread running the loop touches it.
            loop.perform([&, round] {
                ran.push_back(round);
                std::lock_guard lock(mutex);
                handedBack = round + 1;
                turn.notify_one();
            });
        }
    });
    // One iteration may run no work, so the number of rounds done decides when to stop, not the
    // number of calls.
    while (ran.size() < static_cast<std::size_t>(kRounds))
        loop.runOnce(3600.0);
    // The worker uses locals of this test by reference, so it must have ended before they go away.
    worker.join();

    ASSERT_EQ(ran.size(), static_cast<std::size_t>(kRounds));
    for (int round = 0; round < kRounds; ++round)
        EXPECT_EQ(ran[round], round);
}

} // namespace
