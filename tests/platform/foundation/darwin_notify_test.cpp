// Darwin notifications within one process and across forked processes sharing (or not) a
// device root.
#include "platform/foundation/Clock.h"
#include "platform/foundation/DarwinNotify.h"
#include "platform/foundation/DeviceRoot.h"
#include "platform/foundation/RunLoop.h"
#include "tests/support/ForkedChild.h"
#include "tests/support/ScratchFolder.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <map>
#include <string>

using device::DarwinNotifyCenter;
using device::RunLoop;

namespace {

// The notification centre and the main run loop are shared by the whole process, so they are reset
// before and after each test. Each test gets its own device root, which keeps registrations of
// other tests out of its counts.
class DarwinNotifyTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        device::useRealClock();
        center.resetForTesting();
        RunLoop::main().resetForTesting();
        device::setRoot(root.path());
    }
    void TearDown() override
    {
        // The callbacks made by observe() hold `this`, so the reset is done here, while `calls`
        // and `root` still exist, and not left until after the fixture is gone.
        center.resetForTesting();
        RunLoop::main().resetForTesting();
    }

    // Adds an observer that counts its callbacks under `label`.
    int observe(const std::string& name, const std::string& label)
    {
        // `name` and `label` are captured by value because the callback runs later, from the loop,
        // when the parameters no longer exist. The returned token is above 0, or 0 if the centre
        // refused the observer.
        return center.addObserver(name, [this, name, label](const std::string& posted) {
            EXPECT_EQ(posted, name);
            ++calls[label];
        });
    }

    // Counts the entries under the ports folder of the current device root. A folder that does not
    // exist yet counts as no registrations instead of raising an error.
    std::size_t registrations() const
    {
        std::filesystem::path ports = device::resolve("/var/run/notifyd/ports");
        if (!std::filesystem::exists(ports))
            return 0;
        auto entries = std::filesystem::directory_iterator(ports);
        return static_cast<std::size_t>(std::distance(begin(entries), end(entries)));
    }

    DarwinNotifyCenter& center { DarwinNotifyCenter::shared() };
    ScratchFolder root { "lumiqa-notify" };
    std::map<std::string, int> calls;
};

TEST_F(DarwinNotifyTest, PostReachesTheObserversOfThatNameOnTheMainLoopOnly)
{
    observe("com.test.a", "a1");
    int second = observe("com.test.a", "a2");
    observe("com.test.b", "b");
    ASSERT_GT(second, 0);

    center.post("com.test.a");
    EXPECT_TRUE(calls.empty()) << "no callback inside post()";
    RunLoop::main().runUntilIdle();
    // The whole map is compared, so this also shows that "b", which observes another name, was not
    // called.
    EXPECT_EQ(calls, (std::map<std::string, int> { { "a1", 1 }, { "a2", 1 } }));

    // From here a1 goes on to 2 while a2 stays at 1. The post to a name without observers must
    // change nothing.
    center.removeObserver(second);
    center.post("com.test.a");
    center.post("com.test.nobody");
    RunLoop::main().runUntilIdle();
    EXPECT_EQ(calls, (std::map<std::string, int> { { "a1", 2 }, { "a2", 1 } }));
}

TEST_F(DarwinNotifyTest, BurstsMayCoalesceButTheLastPostIsNeverLost)
{
    observe("com.test.burst", "burst");
    observe("com.test.last", "last");
    // Far more wake-ups than a socket queues while the loop is not running.
    for (int i = 0; i < 100; ++i)
        center.post("com.test.burst");
    // Posted behind a hundred undelivered bursts. Even if there is no room left for another
    // wake-up, this name has to be delivered.
    center.post("com.test.last");
    center.post("com.test.burst");
    RunLoop::main().runUntilIdle();
    EXPECT_GE(calls["burst"], 1);
    // There were 100 + 1 burst posts, so merging may lower the count to 1 but nothing may raise it
    // above 101.
    EXPECT_LE(calls["burst"], 101);
    EXPECT_EQ(calls["last"], 1);

    int before = calls["burst"];
    // With the loop idle again, one post gives exactly one callback: the burst left nothing queued
    // that would arrive late.
    center.post("com.test.burst");
    RunLoop::main().runUntilIdle();
    EXPECT_EQ(calls["burst"], before + 1);
}

TEST_F(DarwinNotifyTest, RefusesOverlongNamesAndEmptyCallbacksAndKeepsSuspension)
{
    // The limit is inclusive: a name of exactly kMaxNameLength is accepted and delivered, and one
    // character more gets token 0.
    const std::string longest(DarwinNotifyCenter::kMaxNameLength, 'n');
    const std::string overlong(DarwinNotifyCenter::kMaxNameLength + 1, 'n');
    EXPECT_EQ(observe(overlong, "overlong"), 0);
    EXPECT_EQ(center.addObserver("com.test.empty", nullptr), 0);
    ASSERT_GT(observe(longest, "longest"), 0);
    // Posting an overlong name has no effect, so only "longest" shows up in the counts.
    center.post(overlong);
    center.post(longest);
    RunLoop::main().runUntilIdle();
    EXPECT_EQ(calls, (std::map<std::string, int> { { "longest", 1 } }));

    using Suspension = DarwinNotifyCenter::Suspension;
    for (Suspension given :
        { Suspension::Coalesce, Suspension::DeliverImmediately, Suspension::Drop, Suspension::Hold }) {
        int token = center.addObserver(
            "com.test.kept", [](const std::string&) {}, given);
        // The centre only has to remember the mode per token here; no post is made. Once the
        // observer is removed, its token answers nullopt rather than a default mode.
        EXPECT_EQ(center.suspension(token), given);
        center.removeObserver(token);
        EXPECT_EQ(center.suspension(token), std::nullopt);
    }
}

TEST_F(DarwinNotifyTest, PostFromAnotherProcessOnTheSameRootIsDelivered)
{
    observe("com.test.cross", "cross");
    // The child inherits the device root set in SetUp, which is what connects the two processes.
    // Its memory is a copy, so only a delivery in this process can change `calls` here.
    ForkedChild poster([&] {
        center.post("com.test.cross");
        return 0;
    });
    // Waiting for the child first means the post has been made before the loop runs; otherwise the
    // loop could go idle too early.
    ASSERT_EQ(poster.wait(), 0);
    RunLoop::main().runUntilIdle();
    EXPECT_EQ(calls["cross"], 1);
}

TEST_F(DarwinNotifyTest, ObserverInAnotherProcessGetsTheCallbackOnItsOwnLoop)
{
    // This pipe orders the two processes: the parent posts only after the child has added its
    // observer. Without it the post could come first and the child would wait in vain.
    ChildPipe ready;
    ChildPipe seen;
    ForkedChild observer([&] {
        bool done = false;
        center.addObserver("com.test.child", [&](const std::string& name) {
            seen.write(name);
            done = true;
        });
        ready.write("ready");
        // One turn of the loop may end without the callback having run, so the child keeps turning
        // it until `done` is set.
        while (!done)
            RunLoop::main().runOnce(3600.0);
        return 0;
    });
    ASSERT_EQ(ready.read(), "ready");
    center.post("com.test.child");
    EXPECT_EQ(seen.read(), "com.test.child");
    EXPECT_EQ(observer.wait(), 0);
}

TEST_F(DarwinNotifyTest, PostOnAnotherDeviceRootIsNotSeen)
{
    observe("com.test.rooted", "rooted");
    const ScratchFolder otherRoot("lumiqa-notify-other");
    ForkedChild stranger([&] {
        // Changes the root in the child alone; this process stays on its own.
        device::setRoot(otherRoot.path());
        center.post("com.test.rooted");
        return 0;
    });
    ASSERT_EQ(stranger.wait(), 0);
    RunLoop::main().runUntilIdle();
    EXPECT_EQ(calls["rooted"], 0);

    // The counterpart to the check above: the same post from a child that keeps this root does
    // arrive, so the earlier 0 is due to the root and not to a broken delivery.
    ForkedChild neighbour([&] {
        center.post("com.test.rooted");
        return 0;
    });
    ASSERT_EQ(neighbour.wait(), 0);
    RunLoop::main().runUntilIdle();
    EXPECT_EQ(calls["rooted"], 1) << "the same post from this root arrives";
}

TEST_F(DarwinNotifyTest, RegistrationOfAProcessThatDiedIsRemovedByTheNextPost)
{
    int mine = observe("com.test.stale", "mine");
    ForkedChild dying([&] {
        // Registers itself (keeping the observer it inherited) and exits without unregistering.
        center.addObserver("com.test.stale", [](const std::string&) {});
        return 0;
    });
    ASSERT_EQ(dying.wait(), 0);
    // One entry belongs to this process and one to the child, which has already exited but whose
    // entry is still there.
    ASSERT_EQ(registrations(), 2u);

    center.post("com.test.stale");
    // Checked before the loop runs, because the removal is done by post() itself and not by
    // delivery.
    EXPECT_EQ(registrations(), 1u);
    RunLoop::main().runUntilIdle();
    EXPECT_EQ(calls["mine"], 1) << "the live observer still gets the post";

    center.removeObserver(mine);
    // Removing the last observer also removes this process's own entry, taking the count from 1 to
    // 0.
    EXPECT_EQ(registrations(), 0u) << "a process without observers is not registered";
}

} // namespace
