// Gesture recognisers: taps and long presses from simulated touches, target and action, the
// touched view's cancelled touches, recognisers moving between views, and the rule that a
// tap a control handles does not also fire its superview's tap recogniser.
#include "platform/foundation/Clock.h"
#include "platform/foundation/CollectionMessages.h"
#include "platform/foundation/Geometry.h"
#include "platform/foundation/NSArray.h"
#include "platform/foundation/RunLoop.h"
#include "platform/runtime/ClassTable.h"
#include "platform/toolkit/ControlMessages.h"
#include "platform/toolkit/ControllerMessages.h"
#include "platform/toolkit/TouchSimulation.h"
#include "platform/toolkit/UIControl.h"
#include "platform/toolkit/UIGestureRecognizer.h"
#include "platform/toolkit/UIView.h"
#include "platform/toolkit/ViewMessages.h"
#include "tests/support/UniqueNames.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

using device::RunLoop;
using device::TouchPhase;

namespace {

// Shared by the method implementations below, which are captureless lambdas turned into plain
// function pointers and so can't reach the fixture. The order of its entries is what the tests
// compare; SetUp empties it.
std::vector<std::string> gLog;

// A target whose "fired:" notes the recogniser's class and state, and "plain" its name.
Class recorderClass()
{
    // Static, so the class is registered once per process however many tests ask for it. The
    // temporary string behind c_str() lives until the whole defineClass call is done.
    static Class cls = defineClass({
        .name = uniqueName("GestureRecorder").c_str(),
        .superclass = objc_getClass("NSObject"),
        .methods = {
            { "fired:", +[](id, SEL, id recognizer) {
                // A tap gives "UITapGestureRecognizer 3", where 3 is the ended state. A long press
                // also reports 1 (began) and 2 (changed).
                gLog.push_back(std::string(object_getClassName(recognizer)) + " "
                    + std::to_string(send<long()>(recognizer, sel("state"))));
            } },
            { "plain", +[](id, SEL) { gLog.push_back("plain"); } },
        },
    });
    return cls;
}

// A view that notes the touch phases it hears and passes none on.
Class notingViewClass()
{
    static Class cls = [] {
        Class made = objc_allocateClassPair(UIViewClass(), uniqueName("GestureNotingView").c_str());
        for (const char* phase : { "Began", "Moved", "Ended", "Cancelled" }) {
            // One implementation serves all four selectors and tells them apart by _cmd. Since it
            // never calls super, the touch stops at this view.
            class_addMethod(
                made, sel((std::string("touches") + phase + ":withEvent:").c_str()), +[](id, SEL _cmd, id, id) {
                    const std::string name = sel_getName(_cmd);
                    // Cuts the phase out of the selector: in "touchesBegan:withEvent:" the prefix
                    // "touches" is 7 characters and the first colon is at 12, so 5 characters,
                    // "Began", remain.
                    gLog.push_back("view " + name.substr(7, name.find(':') - 7));
                });
        }
        objc_registerClassPair(made);
        return made;
    }();
    return cls;
}

// Each test gets a root view holding two children that don't overlap: a pad that logs its touches
// and a control that logs "plain" on a touch up inside. Recognisers are added by the tests
// themselves.
class Gestures : public ::testing::Test {
protected:
    void SetUp() override
    {
        gLog.clear();
        // With the manual clock, time passes for a long press only as a test runs the run loop, so
        // durations are exact and need no real waiting.
        device::useManualClock(100);
        RunLoop::main().resetForTesting();
        root = make(UIViewClass(), CGRectMake(0, 0, 400, 400));
        pad = make(notingViewClass(), CGRectMake(0, 0, 100, 100));
        control = make(UIControlClass(), CGRectMake(200, 200, 50, 50));
        send<void(id)>(root, sel("addSubview:"), pad);
        send<void(id)>(root, sel("addSubview:"), control);
        addTarget(control, recorder.get(), sel("plain"), UIControlEventTouchUpInside);
    }
    void TearDown() override
    {
        // The touch, the run loop and the clock outlive the fixture, so a finger left down or a
        // pending timer would otherwise leak into the next test.
        device::resetTouchForTesting();
        RunLoop::main().resetForTesting();
        device::useRealClock();
    }

    static id make(Class cls, CGRect frame)
    {
        // alloc and init return an owned object; autorelease hands that ownership to the fixture's
        // pool, which is why the callers keep bare ids.
        return send<id(CGRect)>(send<id()>(cls, sel("alloc")), sel("initWithFrame:"), frame)->autorelease();
    }
    id recognizer(Class cls, id view, const char* action = "fired:")
    {
        id made = send<id(id, SEL)>(
            send<id()>(cls, sel("alloc")), sel("initWithTarget:action:"), recorder.get(), sel(action))
                      ->autorelease();
        addGestureRecognizer(view, made);
        return made;
    }
    // The point is in the view's own coordinates: { 10, 10 } hits the control although its frame
    // starts at (200, 200) in the root.
    static bool touch(id view, TouchPhase phase, CGPoint point = { 10, 10 })
    {
        return device::simulateTouch(view, point, phase);
    }

    AutoreleasePool pool;
    // The one strong reference to the recorder. Setting it to null is how a test makes the target
    // go away.
    Ref<Object> recorder = adopt(send<id()>(recorderClass(), sel("new")));
    id root { nullptr };
    id pad { nullptr };
    id control { nullptr };
};

TEST_F(Gestures, ATapFiresAsTheFingerLiftsAndCancelsTheTouchInTheView)
{
    struct Case {
        const char* name;
        bool cancelsTouches;
        std::vector<std::string> expected;
    };
    // The recogniser sits on the root while the touch lands in the pad, so it sees touches of
    // subviews too. In both cases it fires before the view hears the end of its touch; only the
    // last entry differs.
    const Case cases[] = {
        { "cancels touches", true, { "view Began", "UITapGestureRecognizer 3", "view Cancelled" } },
        { "leaves touches", false, { "view Began", "UITapGestureRecognizer 3", "view Ended" } },
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        id tap = recognizer(UITapGestureRecognizerClass(), root);
        send<void(bool)>(tap, sel("setCancelsTouchesInView:"), c.cancelsTouches);
        gLog.clear();
        EXPECT_TRUE(device::simulateTap(pad, { 10, 10 }));
        EXPECT_EQ(gLog, c.expected);
        EXPECT_EQ(send<long()>(tap, sel("state")), UIGestureRecognizerStatePossible); // reset for the next touch
        // Without this the next round would have two recognisers on the root and log two taps.
        send<void(id)>(root, sel("removeGestureRecognizer:"), tap);
    }
}

TEST_F(Gestures, ACancelledTouchOrADisabledRecognizerFiresNothing)
{
    id tap = recognizer(UITapGestureRecognizerClass(), pad);
    touch(pad, TouchPhase::Began);
    touch(pad, TouchPhase::Cancelled);
    // The view is told of the cancel, but no recogniser line appears between the two entries.
    EXPECT_EQ(gLog, (std::vector<std::string> { "view Began", "view Cancelled" }));

    setEnabled(tap, false);
    gLog.clear();
    device::simulateTap(pad, { 10, 10 });
    EXPECT_EQ(gLog, (std::vector<std::string> { "view Began", "view Ended" }));

    // Enabled again, so that the required count of two, and not the disabled state, accounts for
    // the silence that follows.
    setEnabled(tap, true);
    send<void(unsigned long)>(tap, sel("setNumberOfTapsRequired:"), 2);
    gLog.clear();
    device::simulateTap(pad, { 10, 10 });
    EXPECT_EQ(gLog, (std::vector<std::string> { "view Began", "view Ended" })); // a double tap never comes
}

TEST_F(Gestures, ALongPressBeginsOnlyAfterItsDurationOnTheRunLoopClock)
{
    id press = recognizer(UILongPressGestureRecognizerClass(), pad);
    EXPECT_DOUBLE_EQ(send<double()>(press, sel("minimumPressDuration")), 0.5);

    touch(pad, TouchPhase::Began);
    // 0.01 short of the 0.5 second minimum.
    RunLoop::main().runFor(0.49);
    touch(pad, TouchPhase::Ended);
    // Runs well past the moment the press would have begun, to show that lifting the finger also
    // dropped the pending timer.
    RunLoop::main().runFor(1);
    EXPECT_EQ(gLog, (std::vector<std::string> { "view Began", "view Ended" })) << "lifted too soon";

    gLog.clear();
    touch(pad, TouchPhase::Began);
    // Exactly the minimum is enough: the press begins at 0.5, not just after it.
    RunLoop::main().runFor(0.5);
    touch(pad, TouchPhase::Moved, { 20, 20 });
    touch(pad, TouchPhase::Ended, { 20, 20 });
    // States 1, 2 and 3 are began, changed and ended. Once the press begins the view gets a single
    // Cancelled, and neither the move nor the lift reaches it.
    EXPECT_EQ(gLog,
        (std::vector<std::string> { "view Began", "UILongPressGestureRecognizer 1", "view Cancelled",
            "UILongPressGestureRecognizer 2", "UILongPressGestureRecognizer 3" }));
}

TEST_F(Gestures, ATapTheControlHandlesIsNotAlsoItsSuperviewsTap)
{
    recognizer(UITapGestureRecognizerClass(), root);
    device::simulateTap(control, { 10, 10 });
    EXPECT_EQ(gLog, (std::vector<std::string> { "plain" })) << "the control's action only";

    gLog.clear();
    // A disabled control doesn't handle the tap, so it no longer holds back the root's recogniser.
    setEnabled(control, false);
    device::simulateTap(control, { 10, 10 });
    EXPECT_EQ(gLog, (std::vector<std::string> { "UITapGestureRecognizer 3" })) << "a disabled control passes it on";

    gLog.clear();
    setEnabled(control, true);
    id ownTap = recognizer(UITapGestureRecognizerClass(), control);
    // Left at its default, the recogniser would cancel the control's touch and "plain" would not
    // follow.
    send<void(bool)>(ownTap, sel("setCancelsTouchesInView:"), false);
    device::simulateTap(control, { 10, 10 });
    // The root's recogniser is still attached, so a single tap line also shows that it stayed
    // silent while the control's own one fired.
    EXPECT_EQ(gLog, (std::vector<std::string> { "UITapGestureRecognizer 3", "plain" })) << "its own recogniser fires";
}

TEST_F(Gestures, ATouchIsTakenOnlyByAViewThatHandlesItOrARecognizerThatRecognizes)
{
    id plain = make(UIViewClass(), CGRectMake(100, 0, 50, 50));
    send<void(id)>(root, sel("addSubview:"), plain);
    struct Case {
        const char* name;
        id view;
        bool taken;
    };
    // The pad counts as taking the touch because its handlers don't pass it on, while a plain view
    // sends it up past the root, where it goes unhandled.
    const Case cases[] = {
        { "a control", control, true },
        { "a view that keeps its touches", pad, true },
        { "a plain view passing them past the root", plain, false },
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // simulateTap returns true even for the plain view, so its result says nothing about
        // whether the touch was handled; lastTouchWasTaken does.
        EXPECT_TRUE(device::simulateTap(c.view, { 10, 10 }));
        EXPECT_EQ(device::lastTouchWasTaken(), c.taken);
    }
    recognizer(UITapGestureRecognizerClass(), plain);
    device::simulateTap(plain, { 10, 10 });
    EXPECT_TRUE(device::lastTouchWasTaken()) << "its recogniser fired";
    EXPECT_FALSE(device::touchIsDown());
    // The finger is left down on purpose, and TearDown resets it.
    touch(plain, TouchPhase::Began);
    EXPECT_TRUE(device::touchIsDown());
}

TEST_F(Gestures, ALongPressOverAControlStillBeginsAndCancelsTheControlsTouch)
{
    recognizer(UILongPressGestureRecognizerClass(), root);
    // SetUp already wired "plain" to touch up inside. The same action now also answers a cancel,
    // so the single "plain" between states 1 and 3 is the cancel, and a touch up inside would have
    // added a second one.
    addTarget(control, recorder.get(), sel("plain"), UIControlEventTouchCancel);
    touch(control, TouchPhase::Began);
    RunLoop::main().runFor(0.6);
    touch(control, TouchPhase::Ended);
    EXPECT_EQ(gLog,
        (std::vector<std::string> { "UILongPressGestureRecognizer 1", "plain", "UILongPressGestureRecognizer 3" }));
}

TEST_F(Gestures, ARecognizerBelongsToOneViewAndHoldsItsTargetWeakly)
{
    id tap = recognizer(UITapGestureRecognizerClass(), pad, "plain");
    EXPECT_EQ(viewOf(tap), pad);
    // Adding the recogniser to a second view takes it off the first, whose list then reads as nil
    // rather than as an empty array.
    addGestureRecognizer(root, tap);
    EXPECT_EQ(viewOf(tap), root);
    EXPECT_EQ(send<id()>(pad, sel("gestureRecognizers")), nullptr);
    id onRoot = send<id()>(root, sel("gestureRecognizers"));
    ASSERT_EQ(countOf(onRoot), 1);
    EXPECT_EQ(firstObjectOf(onRoot), tap);

    device::simulateTap(pad, { 10, 10 });
    EXPECT_EQ(gLog, (std::vector<std::string> { "view Began", "plain", "view Cancelled" }));

    // Drops the last strong reference to the target. The tap is still recognised, as the view's
    // Cancelled shows, but there is nobody to send the action to.
    recorder = nullptr;
    gLog.clear();
    device::simulateTap(pad, { 10, 10 });
    EXPECT_EQ(gLog, (std::vector<std::string> { "view Began", "view Cancelled" })) << "a target gone is skipped";
}

} // namespace
