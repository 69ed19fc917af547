// Steppers: the range and the value kept inside it, a tap on either half stepping once with
// a value-changed event (at once or when the touch ends), the bounds stopping or wrapping a
// step, refused ranges kept and logged once per stepper, and the two labelled halves.
#include "platform/foundation/CollectionMessages.h"
#include "platform/foundation/Geometry.h"
#include "platform/foundation/NSString.h"
#include "platform/foundation/SystemLog.h"
#include "platform/runtime/ClassTable.h"
#include "platform/toolkit/ControlMessages.h"
#include "platform/toolkit/TextMessages.h"
#include "platform/toolkit/TouchSimulation.h"
#include "platform/toolkit/UIControl.h"
#include "platform/toolkit/UILabel.h"
#include "platform/toolkit/UIStepper.h"
#include "platform/toolkit/ViewMessages.h"
#include "tests/support/UniqueNames.h"

#include <gtest/gtest.h>

#include <cmath>

#include <string>
#include <vector>

using device::TouchPhase;

namespace {

// The value each value-changed action saw, in order.
std::vector<double> gChanges;

// The target of the value-changed events. It reads the value from the sender as the event arrives,
// so an entry in gChanges also proves that the new value was stored before the event was sent.
Class recorderClass()
{
    static Class cls = defineClass({
        .name = uniqueName("StepperRecorder").c_str(),
        .superclass = objc_getClass("NSObject"),
        .methods = {
            { "changed:", +[](id, SEL, id sender) { gChanges.push_back(valueOf(sender)); } },
        },
    });
    return cls;
}

// A stepper whose step is 5 and whose setValue: notes the value (negated) before storing it.
Class hookedStepperClass()
{
    static Class cls = defineClass({
        .name = uniqueName("HookedStepper").c_str(),
        .superclass = UIStepperClass(),
        .methods = {
            { "stepValue", +[](id, SEL) { return 5.0; } },
            { "setValue:", +[](id self, SEL _cmd, double value) {
                // The minus sign tells a setter call from an event in the shared list: storing 5
                // adds -5, and the event that follows adds 5.
                gChanges.push_back(-value);
                // The class is named so that the call goes to its superclass's setter. Without
                // this the value would not be stored, and the event would still read the old one.
                sendSuper<void(double)>(hookedStepperClass(), self, _cmd, value);
            } },
        },
    });
    return cls;
}

// Fixture with one stepper at its defaults, whose value-changed events reach the recorder. set()
// and get() take selector names, so setters need their colon.
class Steppers : public ::testing::Test {
protected:
    void SetUp() override
    {
        // The list and the log outlive a test, so both are emptied before the stepper exists.
        gChanges.clear();
        device::clearSystemLogForTesting();
        stepper = makeStepper();
        recorder = send<id()>(recorderClass(), sel("new"))->autorelease();
        addTarget(stepper, recorder, sel("changed:"), UIControlEventValueChanged);
    }
    // Touch state is shared too; a test that stops between Began and Ended would otherwise leave
    // its finger down for the next.
    void TearDown() override { device::resetTouchForTesting(); }

    static id makeStepper()
    {
        id made = send<id(CGRect)>(send<id()>(UIStepperClass(), sel("alloc")), sel("initWithFrame:"),
            CGRectMake(0, 0, kStepperWidth, kStepperHeight));
        return made->autorelease();
    }
    void set(const char* setter, double number) { send<void(double)>(stepper, sel(setter), number); }
    double get(const char* getter) { return send<double()>(stepper, sel(getter)); }
    // The halves meet at x 47, so 10 lies in the minus half and 84 in the plus half; 16 is the
    // middle of the height of 32.
    bool tapMinus() { return device::simulateTap(stepper, { 10, 16 }); }
    bool tapPlus() { return device::simulateTap(stepper, { 84, 16 }); }

    AutoreleasePool pool;
    id stepper = nullptr;
    id recorder = nullptr;
};

TEST_F(Steppers, StartWithTheDeviceDefaultsAndKeepTheValueInTheRange)
{
    EXPECT_TRUE(object_isKindOfClass(stepper, UIControlClass()));
    EXPECT_EQ(get("value"), 0);
    EXPECT_EQ(get("minimumValue"), 0);
    EXPECT_EQ(get("maximumValue"), 100);
    EXPECT_EQ(get("stepValue"), 1);
    EXPECT_TRUE(isContinuous(stepper));
    EXPECT_FALSE(send<bool()>(stepper, sel("wraps")));

    struct Case {
        double set;
        double read;
    };
    // The cases are a fraction, the maximum itself, a value on either side of the range, and NaN,
    // which reads back as the minimum of 0.
    for (const Case& c :
        { Case { 42.5, 42.5 }, Case { 100, 100 }, Case { 250, 100 }, Case { -3, 0 }, Case { std::nan(""), 0 } }) {
        set("setValue:", c.set);
        EXPECT_EQ(get("value"), c.read) << "set " << c.set;
    }
    EXPECT_TRUE(gChanges.empty()) << "a value set by code sends no event";
}

TEST_F(Steppers, ARangeThatShrinksPullsTheValueIn)
{
    set("setValue:", 50);
    set("setMaximumValue:", 20);
    // The maximum fell from 100 to 20 under a value of 50, so the value moved to the nearer bound.
    EXPECT_EQ(get("value"), 20);
    set("setMinimumValue:", -10);
    set("setValue:", -5);
    set("setMinimumValue:", 0);
    // The same from below: -5 was allowed while the minimum was -10 and is raised to 0 with it.
    EXPECT_EQ(get("value"), 0);
    set("setMaximumValue:", 200);
    EXPECT_EQ(get("value"), 0) << "a range that grows leaves the value where it was";
    EXPECT_TRUE(gChanges.empty());
}

TEST_F(Steppers, TapsOnTheHalvesStepOnceEachAndSendValueChanged)
{
    set("setStepValue:", 2.5);
    set("setValue:", 10);
    ASSERT_TRUE(tapPlus());
    ASSERT_TRUE(tapPlus());
    ASSERT_TRUE(tapMinus());
    // From 10 in steps of 2.5: up to 12.5, up to 15, back to 12.5, with one event for each tap.
    EXPECT_EQ(gChanges, (std::vector<double> { 12.5, 15, 12.5 }));

    // Not continuous: the change is sent when the finger lifts, not when it lands.
    gChanges.clear();
    send<void(bool)>(stepper, sel("setContinuous:"), false);
    ASSERT_TRUE(device::simulateTouch(stepper, { 84, 16 }, TouchPhase::Began));
    // The value has already moved from 12.5 to 15 on landing; only the event waits for the lift.
    EXPECT_EQ(get("value"), 15);
    EXPECT_TRUE(gChanges.empty());
    ASSERT_TRUE(device::simulateTouch(stepper, { 84, 16 }, TouchPhase::Ended));
    EXPECT_EQ(gChanges, (std::vector<double> { 15 }));
}

TEST_F(Steppers, AStepAtABoundStopsThereOrWrapsRound)
{
    set("setMaximumValue:", 10);
    set("setStepValue:", 4);
    set("setValue:", 8);
    ASSERT_TRUE(tapPlus());
    // 8 plus 4 would be 12, so the step is cut short at 10. That is still a change and sends its
    // event.
    EXPECT_EQ(get("value"), 10) << "a step past the maximum stops at it";
    ASSERT_TRUE(tapPlus());
    EXPECT_EQ(gChanges, (std::vector<double> { 10 })) << "a step that changes nothing sends nothing";
    set("setValue:", 0);
    ASSERT_TRUE(tapMinus());
    // The minus tap at 0 changes nothing either, so the count stays at the one event from above.
    EXPECT_EQ(gChanges.size(), 1u);

    send<void(bool)>(stepper, sel("setWraps:"), true);
    ASSERT_TRUE(tapMinus());
    ASSERT_TRUE(tapPlus());
    // Wrapping jumps to the opposite bound and drops the rest of the step: minus at 0 gives 10,
    // not 6, and plus at 10 gives 0, not 4.
    EXPECT_EQ(gChanges, (std::vector<double> { 10, 10, 0 }));
}

TEST_F(Steppers, ATapAsksForTheStepAndSetsTheValueByMessage)
{
    // Hooks on stepValue and setValue: see what a tap does.
    id hooked = send<id(CGRect)>(send<id()>(hookedStepperClass(), sel("alloc")), sel("initWithFrame:"),
        CGRectMake(0, 0, kStepperWidth, kStepperHeight))
                    ->autorelease();
    addTarget(hooked, recorder, sel("changed:"), UIControlEventValueChanged);
    // The stored step is still the default 1, so a result of 5 can come only from asking the
    // overridden stepValue.
    ASSERT_TRUE(device::simulateTap(hooked, { 84, 16 }));
    EXPECT_EQ(gChanges, (std::vector<double> { -5, 5 })) << "setValue:5 noted as -5, then the event";
}

TEST_F(Steppers, RefuseAnEmptyRangeKeepingThePreviousOneAndLogOncePerStepper)
{
    set("setMinimumValue:", 10);
    set("setMaximumValue:", 20);
    set("setValue:", 15);
    set("setMaximumValue:", 10); // not above the minimum
    set("setMaximumValue:", 5);
    set("setMinimumValue:", 20); // not below the maximum
    set("setStepValue:", 0);
    // Equal bounds count as empty, so a maximum of 10 over a minimum of 10 is refused just as 5
    // is. A step of 0 is refused as well, and the default 1 remains.
    EXPECT_EQ(get("minimumValue"), 10);
    EXPECT_EQ(get("maximumValue"), 20);
    EXPECT_EQ(get("stepValue"), 1);
    EXPECT_EQ(get("value"), 15);
    // Several calls were refused but one line was written. It names the first refused call and the
    // range that was kept.
    ASSERT_EQ(device::systemLogLines().size(), 1u);
    EXPECT_NE(device::systemLogLines()[0].find("setMaximumValue:10"), std::string::npos) << device::systemLogLines()[0];
    EXPECT_NE(device::systemLogLines()[0].find("10...20"), std::string::npos) << device::systemLogLines()[0];

    // The stepper still works, and another stepper logs its own first refusal.
    ASSERT_TRUE(tapPlus());
    EXPECT_EQ(gChanges, (std::vector<double> { 16 }));
    // A new stepper has a maximum of 100, so a minimum of 100 leaves it an empty range. The second
    // line shows that the once-only rule belongs to the stepper and not to the process.
    send<void(double)>(makeStepper(), sel("setMinimumValue:"), 100);
    EXPECT_EQ(device::systemLogLines().size(), 2u);
}

TEST_F(Steppers, ShowAMinusAndAPlusLabelOverTheirHalves)
{
    // The labels get their frames in layout, so it is forced before they are read.
    send<void()>(stepper, sel("layoutIfNeeded"));
    id subviews = send<id()>(stepper, sel("subviews"));
    ASSERT_EQ(countOf(subviews), 2);
    struct Half {
        const char* glyph;
        CGRect frame;
    };
    // The minus is the character U+2212, not the keyboard hyphen, so the texts differ if a hyphen
    // is used. The halves touch at 47 without a gap.
    const Half halves[] = { { "\u2212", CGRectMake(0, 0, 47, 32) }, { "+", CGRectMake(47, 0, 47, 32) } };
    for (long long i = 0; i < 2; ++i) {
        id label = objectAtIndex(subviews, i);
        EXPECT_TRUE(object_isKindOfClass(label, UILabelClass()));
        EXPECT_EQ(NSStringView(labelTextOf(label)), halves[i].glyph);
        EXPECT_EQ(textAlignmentOf(label), NSTextAlignmentCenter);
        EXPECT_EQ(send<CGRect()>(label, sel("frame")), halves[i].frame) << halves[i].glyph;
    }
    EXPECT_EQ(send<double()>(send<id()>(stepper, sel("layer")), sel("cornerRadius")), 8);
    EXPECT_NE(backgroundColorOf(stepper), nullptr);
    // The size offered is ignored: even for 0 by 0 the stepper answers its own fixed size.
    const CGSize size = sizeThatFits(stepper, CGSizeMake(0, 0));
    EXPECT_EQ(size.width, kStepperWidth);
    EXPECT_EQ(size.height, kStepperHeight);
}

} // namespace
