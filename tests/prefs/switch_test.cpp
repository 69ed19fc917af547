// LMQSwitch, loaded from the staged pane bundle: its geometry and colours, the two-phase slide
// on the run loop's virtual clock, the user's taps and drags through the toolkit's own touch
// delivery, and what its delegate and value-changed targets hear.
#include "tests/support/ColourComponents.h"
#include "tests/support/LumiqaPaneTest.h"

#include "platform/foundation/Clock.h"
#include "platform/foundation/CollectionMessages.h"
#include "platform/foundation/Geometry.h"
#include "platform/foundation/RunLoop.h"
#include "platform/runtime/ClassTable.h"
#include "platform/toolkit/ControlMessages.h"
#include "platform/toolkit/LayerMessages.h"
#include "platform/toolkit/TouchSimulation.h"
#include "platform/toolkit/UIColor.h"
#include "platform/toolkit/UIControl.h"
#include "platform/toolkit/ViewMessages.h"

#include <array>
#include <vector>

using device::RunLoop;
using device::TouchPhase;

namespace {

// What a switch's delegate and its value-changed target heard, in order.
struct Heard {
    std::vector<int> delegateStates; // the argument of each switchStateChanged:
    int valueChanges = 0;
};
// Global because the listener's methods are plain function pointers and cannot capture a test's
// state. SetUp empties it, and a test that runs several cases must empty it between them.
Heard heard;

// A delegate that is also the switch's value-changed target.
Class listenerClass()
{
    // The static makes the definition run once per process, however many tests ask for the class.
    static Class cls = defineClass({
        .name = "SwitchTestListener",
        .superclass = objc_getClass("NSObject"),
        .methods = {
            { "switchStateChanged:", +[](id, SEL, int state) { heard.delegateStates.push_back(state); } },
            { "valueChanged:", +[](id, SEL, id) { ++heard.valueChanges; } },
        },
    });
    return cls;
}

std::array<double, 4> rgbaOf(id object, const char* getter) { return rgbaOf(send<id()>(object, sel(getter))); }
// Turns a level from 0 to 255 into opaque colour components: grey(193) is 193/255 three times,
// with alpha 1. The tests compare with ==, so there is no tolerance for rounding.
std::array<double, 4> grey(double level) { return { level / 255, level / 255, level / 255, 1 }; }

// Puts each test on a clock that starts at zero and moves only through run(), so a test can stop
// just before or after a phase of the slide. Most tests get their switch from shownSwitch(); on
// size 1 its thumb is 24 wide in a frame of 40, so the thumb's x runs from 0 (off) to 16 (on).
class Switch : public LumiqaPaneTest {
protected:
    void SetUp() override
    {
        LumiqaPaneTest::SetUp();
        device::useManualClock(0);
        RunLoop::main().resetForTesting();
        device::resetTouchForTesting();
        heard = {};
        m_listener = adopt(class_createInstance(listenerClass()));
        m_window = adopt(send<id(CGRect)>(
            send<id()>(objc_getClass("UIWindow"), SEL_("alloc")), SEL_("initWithFrame:"), CGRectMake(0, 0, 390, 844)));
    }
    void TearDown() override
    {
        // Pending work is dropped while the manual clock is still in place, before real time
        // returns.
        RunLoop::main().resetForTesting();
        device::useRealClock();
        LumiqaPaneTest::TearDown();
    }

    // A new switch (base palette) in the window, with the listener as delegate and target.
    id shownSwitch(int size = 1, int state = 1)
    {
        // State 1 makes an off switch and state 0 an on one, so the defaults start a test with the
        // thumb at x 0.
        id made = send<id(int, int)>(
            send<id()>(objc_getClass("LMQSwitch"), SEL_("alloc")), SEL_("initWithSize:state:"), size, state);
        m_switch = adopt(made);
        send<void(id)>(made, SEL_("setDelegate:"), m_listener.get());
        addTarget(made, m_listener.get(), SEL_("valueChanged:"), UIControlEventValueChanged);
        // Added last, since joining a view is what gives an off switch its resting look: the
        // gradient hidden and its own track colour.
        addSubview(m_window, made);
        return made;
    }

    static id thumb(id control) { return send<id()>(control, SEL_("switchThumb")); }
    static double thumbX(id control) { return frameOf(thumb(control)).origin.x; }
    static bool gradientHidden(id control)
    {
        // Takes the gradient to be the thumb's topmost sublayer; a layer added above it would be
        // read instead.
        id layers = send<id()>(layerOf(thumb(control)), SEL_("sublayers"));
        return isHidden(lastObjectOf(layers));
    }
    static void run(double seconds) { RunLoop::main().runFor(seconds); }

    // Drags the finger from the thumb's middle through `xs` (switch coordinates, at the
    // thumb's height), then lifts it `liftY` points below the switch's middle.
    static void drag(id control, std::initializer_list<double> xs, double liftY, TouchPhase end = TouchPhase::Ended)
    {
        const double y = boundsOf(control).size.height / 2;
        const CGRect start = frameOf(thumb(control));
        // A failed assertion here leaves only this helper; the calling test carries on.
        ASSERT_TRUE(
            device::simulateTouch(control, CGPointMake(start.origin.x + start.size.width / 2, y), TouchPhase::Began));
        double last = start.origin.x + start.size.width / 2;
        for (double x : xs) {
            ASSERT_TRUE(device::simulateTouch(control, CGPointMake(x, y), TouchPhase::Moved));
            last = x;
        }
        // The finger drops only after the sideways moves, so the thumb is already at its last
        // place. On size 1 a `liftY` of 40 ends at y 15 + 40 = 55, well below the thumb's lower
        // edge at 27.
        ASSERT_TRUE(device::simulateTouch(control, CGPointMake(last, y + liftY), TouchPhase::Moved));
        ASSERT_TRUE(device::simulateTouch(control, CGPointMake(last, y + liftY), end));
    }

    // Keeps the listener alive for the whole test, as the switch does not hold on to its delegate.
    Ref<Object> m_listener;
    Ref<Object> m_window;
    Ref<Object> m_switch;
};

TEST_F(Switch, EachSizeCodeGivesItsFrameTrackAndThumb)
{
    struct Case {
        int size;
        double width, height, track, thumbSide;
    };
    // Code 7 stands for any unlisted size: it gets the frame of size 1 but a track and thumb of
    // its own.
    for (const Case& c : { Case { 0, 50, 40, 23, 31 }, Case { 1, 40, 30, 17, 24 }, Case { 2, 30, 25, 13, 18 },
             Case { 7, 40, 30, 13, 20 } }) {
        SCOPED_TRACE(c.size);
        // State 0 is on, so the thumb is expected at the right end. For size 1 that is x 40 - 24 =
        // 16 and y (30 - 24) / 2 = 3, with the track at y (30 - 17) / 2 = 6.5.
        id control = shownSwitch(c.size, 0);
        EXPECT_EQ(frameOf(control), CGRectMake(0, 0, c.width, c.height));
        id track = send<id()>(control, SEL_("track"));
        EXPECT_EQ(frameOf(track), CGRectMake(0, (c.height - c.track) / 2, c.width, c.track));
        EXPECT_EQ(cornerRadiusOf(layerOf(track)), c.track / 2);
        EXPECT_EQ(frameOf(thumb(control)),
            CGRectMake(c.width - c.thumbSide, (c.height - c.thumbSide) / 2, c.thumbSide, c.thumbSide));
        EXPECT_EQ(cornerRadiusOf(layerOf(thumb(control))), c.thumbSide / 2);
    }
}

TEST_F(Switch, AnOffSwitchKeepsItsGradientAndGreyTrackUntilItIsAddedToAView)
{
    // Built by hand, because shownSwitch() would already have added it to the window.
    Ref<Object> control = adopt(
        send<id(int, int)>(send<id()>(objc_getClass("LMQSwitch"), SEL_("alloc")), SEL_("initWithSize:state:"), 1, 1));
    EXPECT_FALSE(isOn(control));
    EXPECT_EQ(thumbX(control), 0);
    EXPECT_EQ(rgbaOf(thumb(control), "backgroundColor"), grey(249));
    EXPECT_FALSE(gradientHidden(control));
    EXPECT_EQ(rgbaOf(send<id()>(control, SEL_("track")), "backgroundColor"),
        rgbaOf(send<id()>(objc_getClass("UIColor"), SEL_("grayColor"))));

    addSubview(m_window, control.get());
    EXPECT_TRUE(gradientHidden(control));
    EXPECT_EQ(rgbaOf(send<id()>(control, SEL_("track")), "backgroundColor"), grey(193));
    EXPECT_EQ(heard.valueChanges, 0);
}

TEST_F(Switch, TheStyledPaletteReplacesTheBaseOne)
{
    // Plain init takes no size or state; its frame matches size code 1.
    Ref<Object> control = adopt(send<id()>(send<id()>(objc_getClass("LMQSwitch"), SEL_("alloc")), SEL_("init")));
    EXPECT_EQ(frameOf(control).size, CGSizeMake(40, 30));
    EXPECT_EQ(rgbaOf(control, "thumbOnTintColor"), (std::array<double, 4> { 0.2, 0.6, 0.86, 1 }));
    EXPECT_EQ(rgbaOf(control, "trackOnTintColor"), (std::array<double, 4> { 0.36, 0.68, 0.89, 1 }));
    EXPECT_EQ(
        rgbaOf(control, "thumbOffTintColor"), rgbaOf(send<id()>(objc_getClass("UIColor"), SEL_("systemGray3Color"))));
    EXPECT_EQ(rgbaOf(control, "trackDisabledTintColor"),
        rgbaOf(send<id()>(objc_getClass("UIColor"), SEL_("systemGray2Color"))));
}

TEST_F(Switch, ATapTellsTheDelegateTheOldStateThenSlidesWithOvershootAndFlipsWhenTheFirstPhaseEnds)
{
    id control = shownSwitch();
    ASSERT_TRUE(device::simulateTap(control, CGPointMake(12, 15))); // on the thumb
    // The delegate hears 0, the state before the flip, as soon as the tap lands and before any
    // time has run.
    EXPECT_EQ(heard.delegateStates, std::vector<int> { 0 });
    // The frame already holds the first phase's target, 3 past the resting place at 16, although
    // the clock has not moved.
    EXPECT_EQ(thumbX(control), 16 + 3);
    EXPECT_FALSE(isOn(control));
    EXPECT_FALSE(isUserInteractionEnabled(control));

    // 0.19 and then 0.02 more bracket the end of the first phase: nothing has flipped at 0.19 s,
    // and everything has by 0.21 s.
    run(0.19);
    EXPECT_EQ(heard.valueChanges, 0);
    run(0.02);
    EXPECT_TRUE(isOn(control));
    EXPECT_EQ(heard.valueChanges, 1);
    EXPECT_EQ(thumbX(control), 16);
    EXPECT_EQ(
        rgbaOf(thumb(control), "backgroundColor"), (std::array<double, 4> { 52 / 255.0, 109 / 255.0, 241 / 255.0, 1 }));
    EXPECT_FALSE(gradientHidden(control));

    // Until the settle ends 0.35 s after the tap the switch takes no touches.
    EXPECT_FALSE(device::simulateTap(control, CGPointMake(28, 15)));
    // Brings the time since the first tap to 0.19 + 0.02 + 0.15 = 0.36 s, just past the end of the
    // settle.
    run(0.15);
    EXPECT_TRUE(isUserInteractionEnabled(control));
    // The thumb now covers x 16 to 40, so x 4 touches only the track.
    ASSERT_TRUE(device::simulateTap(control, CGPointMake(4, 15))); // on the track, off the thumb
    EXPECT_EQ(heard.delegateStates, (std::vector<int> { 0, 1 }));
    run(0.35);
    EXPECT_FALSE(isOn(control));
    EXPECT_EQ(thumbX(control), 0);
    EXPECT_EQ(heard.valueChanges, 2);
}

TEST_F(Switch, SettingTheStateSendsAnEventOnlyWhenItFlips)
{
    id control = shownSwitch();
    send<void(bool)>(control, SEL_("setOn:"), false);
    EXPECT_EQ(heard.valueChanges, 0);
    // No time is run after this call: state, thumb and event must all be in place when it returns.
    setOn(control, true, false);
    EXPECT_TRUE(isOn(control));
    EXPECT_EQ(thumbX(control), 16);
    EXPECT_EQ(heard.valueChanges, 1);
    send<void(bool)>(control, SEL_("setOn:"), true);
    EXPECT_EQ(heard.valueChanges, 1);
    // The delegate hears of the user's changes only, not of those made through the setter.
    EXPECT_TRUE(heard.delegateStates.empty());
}

TEST_F(Switch, TheThumbFollowsADragBetweenItsEnds)
{
    id control = shownSwitch();
    const double y = 15;
    ASSERT_TRUE(device::simulateTouch(control, CGPointMake(12, y), TouchPhase::Began));
    // The finger moves 5 from where it took hold, and the thumb moves the same 5.
    ASSERT_TRUE(device::simulateTouch(control, CGPointMake(17, y), TouchPhase::Moved));
    EXPECT_EQ(thumbX(control), 5);
    ASSERT_TRUE(device::simulateTouch(control, CGPointMake(10, y), TouchPhase::Moved));
    EXPECT_EQ(thumbX(control), 0); // stopped at the off end
    ASSERT_TRUE(device::simulateTouch(control, CGPointMake(20, y), TouchPhase::Moved));
    ASSERT_TRUE(device::simulateTouch(control, CGPointMake(30, y), TouchPhase::Moved));
    EXPECT_EQ(thumbX(control), 16); // stopped at the on end
    // Even with the thumb held at the on end, nothing flips and nobody is told while the finger is
    // still down.
    EXPECT_FALSE(isOn(control));
    EXPECT_TRUE(heard.delegateStates.empty());
    EXPECT_EQ(heard.valueChanges, 0);
}

// A drag let go outside the thumb (or cancelled) goes to the nearer end; a flip reaches the
// delegate exactly once, as a tap does, and none when the switch stays as it was.
TEST_F(Switch, ADragLetGoOutsideTheThumbSettlesAtTheNearerEnd)
{
    struct Case {
        const char* name;
        double dragTo; // the finger's x; the thumb's x is 12 less
        TouchPhase end;
        bool on;
    };
    // The thumb travels 16, so its middle is x 8. A finger at 14 puts it at 2 and one at 20 puts
    // it at exactly 8, and both go back to off; 21 puts it at 9, which goes on. A cancelled touch
    // settles by the same rule.
    for (const Case& c : { Case { "short of the middle", 14, TouchPhase::Ended, false },
             Case { "exactly at the middle", 20, TouchPhase::Ended, false },
             Case { "past the middle", 21, TouchPhase::Ended, true },
             Case { "past the middle, cancelled", 21, TouchPhase::Cancelled, true } }) {
        SCOPED_TRACE(c.name);
        // SetUp runs once for the whole table, so each case clears the records and the touch state
        // itself.
        heard = {};
        device::resetTouchForTesting();
        id control = shownSwitch();
        drag(control, { c.dragTo }, 40, c.end);
        // Longer than the 0.35 s a whole slide takes, so the switch is at rest when it is checked.
        run(0.5);
        EXPECT_EQ(isOn(control), c.on);
        EXPECT_EQ(thumbX(control), c.on ? 16 : 0);
        EXPECT_EQ(heard.delegateStates, c.on ? std::vector<int> { 0 } : std::vector<int> {});
        EXPECT_EQ(heard.valueChanges, c.on ? 1 : 0);
    }
}

TEST_F(Switch, ADragThatEndsOnTheThumbIsATap)
{
    id control = shownSwitch();
    const double y = 15;
    ASSERT_TRUE(device::simulateTouch(control, CGPointMake(12, y), TouchPhase::Began));
    // The thumb is now at x 4, short of the middle at 8, so the nearer-end rule would leave the
    // switch off. Ending on the thumb has to count as a tap for it to turn on.
    ASSERT_TRUE(device::simulateTouch(control, CGPointMake(16, y), TouchPhase::Moved));
    ASSERT_TRUE(device::simulateTouch(control, CGPointMake(16, y), TouchPhase::Ended));
    run(0.5);
    EXPECT_TRUE(isOn(control));
    EXPECT_EQ(heard.delegateStates, std::vector<int> { 0 });
    EXPECT_EQ(heard.valueChanges, 1);
}

TEST_F(Switch, ADisabledSwitchShowsTheDisabledColoursAndIgnoresTapsAndDrags)
{
    id control = shownSwitch();
    setEnabled(control, false);
    EXPECT_FALSE(isEnabled(control));
    EXPECT_EQ(rgbaOf(thumb(control), "backgroundColor"), grey(174));
    EXPECT_EQ(rgbaOf(send<id()>(control, SEL_("track")), "backgroundColor"), grey(203));

    device::simulateTap(control, CGPointMake(12, 15));
    // Past the thumb's right edge at 24, so this one tries the track as the tap before tried the
    // thumb.
    device::simulateTap(control, CGPointMake(34, 15));
    // The helper asserts that each touch is delivered, so it is the switch itself that must ignore
    // them while disabled.
    drag(control, { 30 }, 40);
    run(0.5);
    EXPECT_FALSE(isOn(control));
    EXPECT_EQ(thumbX(control), 0);
    EXPECT_TRUE(heard.delegateStates.empty());
    EXPECT_EQ(heard.valueChanges, 0);

    setEnabled(control, true);
    EXPECT_EQ(rgbaOf(thumb(control), "backgroundColor"), grey(249));
    // Shows that the ignored touches left nothing behind: one ordinary tap turns the switch on.
    ASSERT_TRUE(device::simulateTap(control, CGPointMake(12, 15)));
    run(0.5);
    EXPECT_TRUE(isOn(control));
}

TEST_F(Switch, ItsDelegateIsNotKeptAlive)
{
    id control = shownSwitch();
    {
        Ref<Object> passing = adopt(class_createInstance(listenerClass()));
        // Replaces the fixture's listener as delegate only; that listener remains the
        // value-changed target.
        send<void(id)>(control, SEL_("setDelegate:"), passing.get());
        EXPECT_EQ(send<id()>(control, SEL_("delegate")), passing.get());
    }
    // Once the last reference is gone the getter must read null, not a stale pointer, and the tap
    // below must work without a delegate.
    EXPECT_EQ(send<id()>(control, SEL_("delegate")), nullptr);
    ASSERT_TRUE(device::simulateTap(control, CGPointMake(12, 15)));
    run(0.5);
    EXPECT_TRUE(isOn(control));
    EXPECT_TRUE(heard.delegateStates.empty());
}

} // namespace
