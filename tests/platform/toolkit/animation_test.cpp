// Block animations: the animations run inside the call, the completion runs with finished =
// yes on the main run loop once the clock passes delay + duration, never inside the call.
#include "platform/foundation/Block.h"
#include "platform/foundation/Clock.h"
#include "platform/foundation/RunLoop.h"
#include "platform/toolkit/UIView.h"
#include "platform/toolkit/UIViewAnimation.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

using device::RunLoop;

namespace {

// The main run loop and the clock are shared by the whole process, so the fixture puts both in a
// known state around a test. Blocks made by the two helpers write into `log` and `times`, which
// the test bodies compare.
class Animations : public ::testing::Test {
protected:
    static constexpr double kStart = 100.0;

    void SetUp() override
    {
        device::useManualClock(kStart);
        RunLoop::main().resetForTesting();
    }
    void TearDown() override
    {
        // The loop is reset first, while the manual clock is still in force. It outlives the
        // fixture, and the blocks hold `this`, so none may be left to run later.
        RunLoop::main().resetForTesting();
        device::useRealClock();
    }

    id noting(const std::string& what)
    {
        return makeBlock([this, what] { log.push_back(what); });
    }
    id completionNoting(const std::string& what)
    {
        return makeBlock([this, what](bool finished) {
            log.push_back(what + (finished ? " finished" : " unfinished"));
            times.push_back(device::clockNow());
        });
    }

    AutoreleasePool pool;
    std::vector<std::string> log;
    std::vector<double> times;
};

TEST_F(Animations, CompletionsRunOnTheRunLoopWhenDelayPlusDurationHasPassed)
{
    struct Case {
        const char* name;
        std::function<void(id animations, id completion)> start;
        // Delay plus duration: 0.15 + 0.05 gives 0.2 in the second case. The spring ends at 0.4 +
        // 0.1 = 0.5, whatever its damping (0.7) and initial velocity (0.5).
        double end; // seconds after the call
    };
    Class view = UIViewClass();
    const Case cases[] = {
        { "duration and completion",
            [&](id a, id c) {
                send<void(double, id, id)>(view, sel("animateWithDuration:animations:completion:"), 0.3, a, c);
            },
            0.3 },
        { "delay and options",
            [&](id a, id c) {
                send<void(double, double, unsigned long, id, id)>(
                    view, sel("animateWithDuration:delay:options:animations:completion:"), 0.15, 0.05, 0UL, a, c);
            },
            0.2 },
        { "spring",
            [&](id a, id c) {
                send<void(double, double, double, double, unsigned long, id, id)>(view,
                    sel("animateWithDuration:delay:usingSpringWithDamping:initialSpringVelocity:options:animations:"
                        "completion:"),
                    0.4, 0.1, 0.7, 0.5, 0UL, a, c);
            },
            0.5 },
        { "zero duration",
            [&](id a, id c) {
                send<void(double, id, id)>(view, sel("animateWithDuration:animations:completion:"), 0.0, a, c);
            },
            0.0 },
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        log.clear();
        times.clear();
        // Read afresh per case, because earlier cases have moved the manual clock: the first runs
        // the loop for 0.29 and then 0.02 seconds, so the second starts near 100.31, not at
        // kStart.
        const double start = device::clockNow();
        c.start(noting("animations"), completionNoting("completion"));
        EXPECT_EQ(log, (std::vector<std::string> { "animations" })) << "the completion never runs inside the call";

        // Zero duration skips this step, which would otherwise ask for a run of -0.01 seconds. Its
        // completion still has to wait for the run below.
        if (c.end > 0.01) {
            RunLoop::main().runFor(c.end - 0.01);
            EXPECT_EQ(log.size(), 1u) << "not before its end";
        }
        RunLoop::main().runFor(0.02);
        EXPECT_EQ(log, (std::vector<std::string> { "animations", "completion finished" }));
        ASSERT_EQ(times.size(), 1u);
        // The completion sees the clock at its due time, 100.3 in the first case, and not at
        // 100.31 where the run ends.
        EXPECT_NEAR(times[0], start + c.end, 1e-9);
    }
}

TEST_F(Animations, AnimationsAloneRunAtOnceAndNoneDoesNothing)
{
    send<void(double, id)>(UIViewClass(), sel("animateWithDuration:animations:"), 1.0, noting("animations"));
    EXPECT_EQ(log, (std::vector<std::string> { "animations" }));
    send<void(double, id, id)>(UIViewClass(), sel("animateWithDuration:animations:completion:"), 1.0, nullptr, nullptr);
    // Two seconds goes past the one-second end of both calls, so a late or repeated block would
    // show up as a second entry.
    RunLoop::main().runFor(2);
    EXPECT_EQ(log.size(), 1u);
}

// The switch's two-phase slide: a first animation whose completion starts a second.
TEST_F(Animations, ACompletionCanStartTheNextAnimation)
{
    id secondDone = completionNoting("settled");
    id firstDone = makeBlock([&](bool /*finished*/) {
        log.push_back("slid");
        times.push_back(device::clockNow());
        // "slid" is logged before this call because the new animations block runs inside it. The
        // captures are references to locals, so the loop has to run before the test body returns.
        send<void(double, id, id)>(
            UIViewClass(), sel("animateWithDuration:animations:completion:"), 0.15, noting("settle"), secondDone);
    });
    send<void(double, double, unsigned long, id, id)>(UIViewClass(),
        sel("animateWithDuration:delay:options:animations:completion:"), 0.15, 0.05, 0UL, noting("slide"), firstDone);

    RunLoop::main().runFor(1);
    EXPECT_EQ(log, (std::vector<std::string> { "slide", "slid", "settle", "settled finished" }));
    ASSERT_EQ(times.size(), 2u);
    EXPECT_NEAR(times[0], kStart + 0.2, 1e-9);
    // The second duration counts from the first completion: 0.05 + 0.15 = 0.2, then 0.2 + 0.15 =
    // 0.35. Work added during a run is picked up by that same run.
    EXPECT_NEAR(times[1], kStart + 0.35, 1e-9);
}

using AnimationsDeathTest = Animations;

TEST_F(AnimationsDeathTest, ACompletionThatTakesNoFlagStopsWhereItIsPassed)
{
    // The call itself has to die, as no run loop runs here. EXPECT_DEATH matches the child
    // process's error output against a regular expression, hence the escaped parentheses.
    EXPECT_DEATH(send<void(double, id, id)>(UIViewClass(), sel("animateWithDuration:animations:completion:"), 0.1,
                     noting("animations"), noting("wrong shape")),
        "called as void \\(bool finished\\)");
}

} // namespace
