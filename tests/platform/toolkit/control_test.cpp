// Controls: target and action per control event, driven by simulated touch sequences inside
// and outside the control, the tracking messages, disabled controls, actions sent up the
// responder chain, and the touch's coordinates while the control moves under the finger.
#include "platform/foundation/CollectionMessages.h"
#include "platform/foundation/Geometry.h"
#include "platform/foundation/NSString.h"
#include "platform/foundation/SystemLog.h"
#include "platform/runtime/ClassTable.h"
#include "platform/toolkit/ControlMessages.h"
#include "platform/toolkit/TouchSimulation.h"
#include "platform/toolkit/UIControl.h"
#include "platform/toolkit/UIEvent.h"
#include "platform/toolkit/UITouch.h"
#include "platform/toolkit/UIView.h"
#include "tests/support/UniqueNames.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

using device::TouchPhase;

namespace {

// Shared by all the recording methods below. They are plain functions without captures and cannot
// reach the fixture, so the order of calls is collected here and cleared in SetUp.
std::vector<std::string> gLog;

struct NamedEvent {
    const char* name;
    unsigned long event;
};

// Drives the recorder's methods, the actions added in SetUp and the mask in allEvents(), so a row
// added here reaches all three. The name plus a colon is the action's selector.
constexpr NamedEvent kTouchEvents[] = {
    { "down", UIControlEventTouchDown },
    { "dragInside", UIControlEventTouchDragInside },
    { "dragOutside", UIControlEventTouchDragOutside },
    { "dragEnter", UIControlEventTouchDragEnter },
    { "dragExit", UIControlEventTouchDragExit },
    { "upInside", UIControlEventTouchUpInside },
    { "upOutside", UIControlEventTouchUpOutside },
    { "cancel", UIControlEventTouchCancel },
    { "valueChanged", UIControlEventValueChanged },
};

// A target with one action per event, "down:" and so on, each noting its name.
Class recorderClass()
{
    // Built once and kept for the life of the process, so that repeated calls do not register
    // another class. Methods are added between allocating the pair and registering it.
    static Class cls = [] {
        Class made = objc_allocateClassPair(objc_getClass("NSObject"), uniqueName("EventRecorder").c_str());
        for (const NamedEvent& named : kTouchEvents) {
            // One body serves every event because the selector tells them apart: called as "down:"
            // it logs "down". The unary plus turns the lambda into the plain function pointer the
            // runtime expects.
            class_addMethod(
                made, sel((std::string(named.name) + ":").c_str()), +[](id, SEL _cmd, id) {
                    const std::string name = sel_getName(_cmd);
                    gLog.push_back(name.substr(0, name.size() - 1)); // without the colon
                });
        }
        class_addMethod(
            made, sel("plain"), +[](id, SEL) { gLog.push_back("plain"); });
        class_addMethod(
            made, sel("sender:"), +[](id, SEL, id sender) { gLog.push_back(sender ? "sender" : "no sender"); });
        class_addMethod(
            made, sel("sender:event:"), +[](id, SEL, id /*sender*/, id event) {
                gLog.push_back(std::string("sender:event:") + (event ? object_getClassName(event) : "none"));
            });
        objc_registerClassPair(made);
        return made;
    }();
    return cls;
}

// A control whose tracking messages are noted; beginTracking answers gBeginAnswer.
bool gBeginAnswer = true;
Class trackingControlClass()
{
    static Class cls = defineClass({
        .name = uniqueName("TrackingControl").c_str(),
        .superclass = UIControlClass(),
        .methods = {
            { "beginTrackingWithTouch:withEvent:", +[](id, SEL, id touch, id event) {
                // Logging the class names lets the expected lists check which kinds of object
                // arrive, not just that the message was sent.
                gLog.push_back(std::string("begin ") + object_getClassName(touch) + " " + object_getClassName(event));
                // Read at the time of the call, so a test can change the answer after the class
                // has been built.
                return gBeginAnswer;
            } },
            { "continueTrackingWithTouch:withEvent:", +[](id, SEL, id, id) {
                gLog.push_back("continue");
                return true;
            } },
            { "endTrackingWithTouch:withEvent:", +[](id, SEL, id, id) { gLog.push_back("end"); } },
            { "cancelTrackingWithEvent:", +[](id, SEL, id) { gLog.push_back("cancelTracking"); } },
        },
    });
    return cls;
}

// A plain view that notes the touches it is passed.
Class touchNotingViewClass()
{
    // Serves as the root in the fixture, which makes it the next responder when the control does
    // not take a touch. It also answers "plain", which the control's own class does not define.
    static Class cls = defineClass({
        .name = uniqueName("TouchNotingView").c_str(),
        .superclass = UIViewClass(),
        .methods = {
            { "touchesBegan:withEvent:", +[](id, SEL, id, id) { gLog.push_back("superview began"); } },
            { "touchesEnded:withEvent:", +[](id, SEL, id, id) { gLog.push_back("superview ended"); } },
            { "plain", +[](id, SEL) { gLog.push_back("superview plain"); } },
        },
    });
    return cls;
}

unsigned long allEvents()
{
    // Gives the union of the table's event bits, the value the control should report once SetUp
    // has added an action for each.
    unsigned long events = 0;
    for (const NamedEvent& named : kTouchEvents)
        events |= named.event;
    return events;
}

// Places a 40 by 30 control at (100, 50) in a 400 by 400 root and connects a recorder to it for
// every event in the table. Tests then send touches and compare the order of the log.
class Controls : public ::testing::Test {
protected:
    void SetUp() override
    {
        gLog.clear();
        gBeginAnswer = true;
        root = make(touchNotingViewClass(), CGRectMake(0, 0, 400, 400));
        control = make(trackingControlClass(), CGRectMake(100, 50, 40, 30));
        send<void(id)>(root, sel("addSubview:"), control);
        // new returns an owned reference which adopt takes over. This Ref has to keep the recorder
        // alive, because the control does not retain its targets.
        recorder = adopt(send<id()>(recorderClass(), sel("new")));
        for (const NamedEvent& named : kTouchEvents)
            addAction(std::string(named.name) + ":", named.event);
        // Cleared again so that nothing logged while the views are put together counts towards a
        // test.
        gLog.clear();
    }
    // A sequence a failed test left open must not leak into the next test.
    void TearDown() override { device::resetTouchForTesting(); }

    static id make(Class cls, CGRect frame)
    {
        return send<id(CGRect)>(send<id()>(cls, sel("alloc")), sel("initWithFrame:"), frame)->autorelease();
    }
    void addAction(const std::string& action, unsigned long events, id target = nullptr)
    {
        // A null target here means the recorder. Tests that want an action with no target at all
        // have to call addTarget themselves.
        addTarget(control, target ? target : recorder.get(), sel(action.c_str()), events);
    }
    // A point in the control's coordinates.
    bool touch(CGPoint point, TouchPhase phase) { return device::simulateTouch(control, point, phase); }

    // Declared first and therefore destroyed last: the recorder's Ref is released before the pool
    // drains the views.
    AutoreleasePool pool;
    id root { nullptr };
    id control { nullptr };
    Ref<Object> recorder;
};

TEST_F(Controls, TouchSequencesSendTheEventsOfWhereTheFingerGoes)
{
    // The control is 40 wide and 30 high, so x 60 lies beyond its right edge while x 10 is well
    // within it.
    const CGPoint inside { 10, 10 };
    const CGPoint outside { 60, 10 };
    struct Step {
        CGPoint point;
        TouchPhase phase;
    };
    struct Case {
        const char* name;
        std::vector<Step> steps;
        std::vector<std::string> expected;
    };
    // In each list the tracking message comes before the event it belongs to. The first move
    // across the edge gives dragExit or dragEnter; moves that stay on one side give dragInside or
    // dragOutside. Lifting outside ends in upOutside, and a cancelled touch gets neither end nor
    // an up event.
    const Case cases[] = {
        { "tap", { { inside, TouchPhase::Began }, { inside, TouchPhase::Ended } },
            { "begin UITouch UIEvent", "down", "end", "upInside" } },
        { "lift outside",
            { { inside, TouchPhase::Began }, { outside, TouchPhase::Moved }, { outside, TouchPhase::Ended } },
            { "begin UITouch UIEvent", "down", "continue", "dragExit", "end", "upOutside" } },
        { "out and back",
            { { inside, TouchPhase::Began }, { inside, TouchPhase::Moved }, { outside, TouchPhase::Moved },
                { outside, TouchPhase::Moved }, { inside, TouchPhase::Moved }, { inside, TouchPhase::Ended } },
            { "begin UITouch UIEvent", "down", "continue", "dragInside", "continue", "dragExit", "continue",
                "dragOutside", "continue", "dragEnter", "end", "upInside" } },
        { "cancelled", { { inside, TouchPhase::Began }, { inside, TouchPhase::Cancelled } },
            { "begin UITouch UIEvent", "down", "cancelTracking", "cancel" } },
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        gLog.clear();
        for (const Step& step : c.steps)
            EXPECT_TRUE(touch(step.point, step.phase));
        EXPECT_EQ(gLog, c.expected);
        // All the cases reuse one control, so it must be idle again after each sequence, whichever
        // way that ended.
        EXPECT_FALSE(send<bool()>(control, sel("isTracking")));
        EXPECT_FALSE(isHighlighted(control));
    }
}

TEST_F(Controls, HighlightAndTrackingFollowTheFinger)
{
    touch({ 5, 5 }, TouchPhase::Began);
    EXPECT_TRUE(send<bool()>(control, sel("isTracking")));
    EXPECT_TRUE(isHighlighted(control));
    EXPECT_EQ(send<unsigned long()>(control, sel("state")), UIControlStateHighlighted);
    // Leaving the bounds drops the highlight, but the touch still belongs to the control, so
    // coming back restores it.
    touch({ -5, 5 }, TouchPhase::Moved);
    EXPECT_FALSE(isHighlighted(control));
    EXPECT_FALSE(send<bool()>(control, sel("isTouchInside")));
    touch({ 39, 29 }, TouchPhase::Moved); // the far corner is still inside
    EXPECT_TRUE(isHighlighted(control));
    // The bounds are half open: x runs from 0 up to but not including 40, so 39 is inside and 40
    // counts as lifting outside.
    touch({ 40, 29 }, TouchPhase::Ended); // the right edge is not
    EXPECT_EQ(gLog.back(), "upOutside");
    EXPECT_FALSE(send<bool()>(control, sel("isTracking")));
}

TEST_F(Controls, BeginTrackingAnsweringNoStopsTrackingMessagesButNotEvents)
{
    // A refusal silences the continue and end messages and leaves isTracking false, while actions
    // for down, drag and up are still sent.
    gBeginAnswer = false;
    touch({ 5, 5 }, TouchPhase::Began);
    EXPECT_FALSE(send<bool()>(control, sel("isTracking")));
    touch({ 6, 5 }, TouchPhase::Moved);
    touch({ 6, 5 }, TouchPhase::Ended);
    EXPECT_EQ(gLog, (std::vector<std::string> { "begin UITouch UIEvent", "down", "dragInside", "upInside" }));
}

TEST_F(Controls, ADisabledControlPassesTouchesToItsSuperview)
{
    setEnabled(control, false);
    EXPECT_FALSE(isEnabled(control));
    EXPECT_EQ(send<unsigned long()>(control, sel("state")), UIControlStateDisabled);
    // Answers true although the control is disabled, because the superview takes the touch; the
    // log shows who received it.
    EXPECT_TRUE(touch({ 5, 5 }, TouchPhase::Began));
    EXPECT_TRUE(touch({ 5, 5 }, TouchPhase::Ended));
    EXPECT_EQ(gLog, (std::vector<std::string> { "superview began", "superview ended" }));
    EXPECT_FALSE(isHighlighted(control));

    setEnabled(control, true);
    device::simulateTap(control, { 5, 5 });
    EXPECT_EQ(gLog.back(), "upInside");
}

TEST_F(Controls, TouchesReachOnlyViewsThatTakeThem)
{
    // The count at the end covers the whole test: two lines for the two phases out of order, and
    // none for the touches refused before them.
    device::clearSystemLogForTesting();
    EXPECT_FALSE(touch({ 50, 5 }, TouchPhase::Began)); // outside the control
    send<void(bool)>(root, sel("setUserInteractionEnabled:"), false);
    EXPECT_FALSE(touch({ 5, 5 }, TouchPhase::Began)); // an ancestor takes none
    send<void(bool)>(root, sel("setUserInteractionEnabled:"), true);
    send<void(bool)>(control, sel("setHidden:"), true);
    EXPECT_FALSE(touch({ 5, 5 }, TouchPhase::Began));
    send<void(bool)>(control, sel("setHidden:"), false);
    EXPECT_TRUE(gLog.empty());

    // The superview hit at a point on the control passes the touch to the control.
    EXPECT_TRUE(device::simulateTouch(root, { 105, 55 }, TouchPhase::Began));
    EXPECT_EQ(gLog, (std::vector<std::string> { "begin UITouch UIEvent", "down" }));

    // Phases out of order send nothing and say why.
    EXPECT_FALSE(touch({ 5, 5 }, TouchPhase::Began));
    EXPECT_TRUE(touch({ 5, 5 }, TouchPhase::Ended));
    EXPECT_FALSE(touch({ 5, 5 }, TouchPhase::Moved));
    EXPECT_EQ(device::systemLogLines().size(), 2u);
}

TEST_F(Controls, ActionsTakeNothingTheSenderOrTheSenderAndTheEvent)
{
    id target = send<id()>(recorderClass(), sel("new"))->autorelease();
    addAction("plain", UIControlEventValueChanged, target);
    addAction("sender:", UIControlEventValueChanged, target);
    addAction("sender:event:", UIControlEventTouchUpInside, target);
    gLog.clear();

    // Actions run in the order they were added, so the recorder's own row from SetUp logs first,
    // followed by the two of the second target.
    sendActionsForControlEvents(control, UIControlEventValueChanged);
    EXPECT_EQ(gLog, (std::vector<std::string> { "valueChanged", "plain", "sender" }));

    gLog.clear();
    device::simulateTap(control, { 1, 1 });
    EXPECT_EQ(gLog,
        (std::vector<std::string> { "begin UITouch UIEvent", "down", "end", "upInside", "sender:event:UIEvent" }));
}

TEST_F(Controls, TargetsMergeRemoveAndAreHeldWeakly)
{
    const unsigned long everyTouchEvent = allEvents();
    EXPECT_EQ(send<unsigned long()>(control, sel("allControlEvents")), everyTouchEvent);

    // Adding a pair again adds events to it rather than a second row.
    addAction("down:", UIControlEventTouchUpInside);
    // Both "down:" and "upInside:" now answer this event for the recorder, hence two actions.
    id actions = send<id(id, unsigned long)>(
        control, sel("actionsForTarget:forControlEvent:"), recorder.get(), UIControlEventTouchUpInside);
    EXPECT_EQ(countOf(actions), 2);
    gLog.clear();
    sendActionsForControlEvents(control, UIControlEventTouchUpInside);
    // "down" comes first because its row is the older one; a second row for the pair would have
    // been placed after "upInside".
    EXPECT_EQ(gLog, (std::vector<std::string> { "down", "upInside" }));

    // Removing one event of one action keeps its others; no action matches every action.
    send<void(id, SEL, unsigned long)>(control, sel("removeTarget:action:forControlEvents:"), recorder.get(),
        sel("down:"), UIControlEventTouchUpInside);
    gLog.clear();
    sendActionsForControlEvents(control, UIControlEventTouchDown | UIControlEventTouchUpInside);
    EXPECT_EQ(gLog, (std::vector<std::string> { "down", "upInside" }));
    // With a null action the removal covers all of the target's actions, but still only for the
    // events named. The single TouchDown row is affected, and that bit leaves the union.
    send<void(id, SEL, unsigned long)>(
        control, sel("removeTarget:action:forControlEvents:"), recorder.get(), nullptr, UIControlEventTouchDown);
    EXPECT_EQ(send<unsigned long()>(control, sel("allControlEvents")), everyTouchEvent & ~UIControlEventTouchDown);
    {
        AutoreleasePool inner; // the set of targets holds them only while it lives
        EXPECT_EQ(countOf(send<id()>(control, sel("allTargets"))), 1);
    }

    // A target that is gone receives nothing and leaves the table.
    const uint32_t before = recorder->retainCount();
    recorder = nullptr;
    EXPECT_EQ(before, 1u); // the control did not retain it
    gLog.clear();
    // Sends every event to show that no row is left that could call the destroyed target.
    sendActionsForControlEvents(control, UIControlEventAllEvents);
    EXPECT_TRUE(gLog.empty());
    EXPECT_EQ(countOf(send<id()>(control, sel("allTargets"))), 0);
    EXPECT_EQ(send<unsigned long()>(control, sel("allControlEvents")), 0u);
}

TEST_F(Controls, AnActionWithoutATargetGoesToTheFirstViewThatAnswersIt)
{
    // With no target given, the search passes the control, whose class has no "plain", and reaches
    // the root, which does. The recorder's row was added earlier and still logs first.
    addTarget(control, nullptr, sel("plain"), UIControlEventValueChanged);
    sendActionsForControlEvents(control, UIControlEventValueChanged);
    EXPECT_EQ(gLog, (std::vector<std::string> { "valueChanged", "superview plain" }));

    // An action nobody answers goes nowhere.
    addTarget(control, nullptr, sel("nobodyAnswers"), UIControlEventEditingChanged);
    // Cleared so that the empty log below speaks for this one event alone.
    gLog.clear();
    sendActionsForControlEvents(control, UIControlEventEditingChanged);
    EXPECT_TRUE(gLog.empty());
}

// The switch's thumb follows the finger by the distance between the touch's previous and
// current location in the thumb's own coordinates, while the thumb itself moves.
TEST_F(Controls, TouchLocationsStayRightWhileTheControlMovesUnderTheFinger)
{
    Class dragging = defineClass({
        .name = uniqueName("DraggingControl").c_str(),
        .superclass = UIControlClass(),
        .methods = {
            { "dragged:withEvent:", +[](id, SEL, id sender, id event) {
                id touches = allObjectsOf(send<id(id)>(event, sel("touchesForView:"), sender));
                id touch = firstObjectOf(touches);
                // Both points are converted with the thumb's present frame, so its own movement
                // cancels out and dx is the finger's movement alone.
                const double dx = send<CGPoint(id)>(touch, sel("locationInView:"), sender).x
                    - send<CGPoint(id)>(touch, sel("previousLocationInView:"), sender).x;
                CGRect frame = send<CGRect()>(sender, sel("frame"));
                // Shifting the frame here changes the coordinates the next event is measured in,
                // which is the situation under test.
                frame.origin.x += dx;
                send<void(CGRect)>(sender, sel("setFrame:"), frame);
            } },
        },
    });
    id thumb = make(dragging, CGRectMake(0, 0, 30, 30));
    send<void(id)>(control, sel("addSubview:"), thumb);
    // The thumb is its own target, and only for drags inside it, so the touch going down and
    // lifting do not move it.
    addTarget(thumb, thumb, sel("dragged:withEvent:"), UIControlEventTouchDragInside);

    // The finger goes down at x 10 of the thumb and moves right 4, then 3 more; each point
    // is given in the root's coordinates, where the finger really is.
    ASSERT_TRUE(device::simulateTouch(root, { 110, 60 }, TouchPhase::Began));
    ASSERT_TRUE(device::simulateTouch(root, { 114, 60 }, TouchPhase::Moved));
    // After the first move the thumb sits at 104 in the root. The finger's 114 and 117 are then 10
    // and 13 in the thumb, so dx is 3 and the total is 4 + 3 = 7. Using the 14 measured before the
    // thumb moved would give 13 - 14 = -1 and end at 3.
    ASSERT_TRUE(device::simulateTouch(root, { 117, 60 }, TouchPhase::Moved));
    EXPECT_EQ(send<CGRect()>(thumb, sel("frame")).origin.x, 7);

    // Ends the open sequence, this time with no view named.
    ASSERT_TRUE(device::simulateTouch(nullptr, { 117, 60 }, TouchPhase::Ended));
}

} // namespace
