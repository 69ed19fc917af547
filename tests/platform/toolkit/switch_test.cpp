// Switches: a tap flips the state and sends value-changed once; setting the state by message
// sends nothing; a touch that ends outside leaves the switch as it was.
#include "platform/foundation/Geometry.h"
#include "platform/runtime/ClassTable.h"
#include "platform/toolkit/TouchSimulation.h"
#include "platform/toolkit/UIControl.h"
#include "platform/toolkit/UISwitch.h"
#include "tests/support/UniqueNames.h"

#include <gtest/gtest.h>

#include <vector>

using device::TouchPhase;

namespace {

// The state each value-changed action saw, in order.
std::vector<bool> gChanges;

// The class is defined on the first call and kept in a function static, so both tests share one
// definition. What they record stays apart because SetUp clears gChanges.
Class recorderClass()
{
    static Class cls = defineClass({
        .name = uniqueName("SwitchRecorder").c_str(),
        .superclass = objc_getClass("NSObject"),
        .methods = {
            { "changed:", +[](id, SEL, id sender) { gChanges.push_back(send<bool()>(sender, sel("isOn"))); } },
        },
    });
    return cls;
}

class Switches : public ::testing::Test {
protected:
    void SetUp() override
    {
        gChanges.clear();
        device::resetTouchForTesting();
        // The frame is given no size. The first test expects the switch to keep the origin 10, 20
        // and take kSwitchWidth by kSwitchHeight by itself.
        m_switch = adopt(send<id(CGRect)>(
            send<id()>(UISwitchClass(), sel("alloc")), sel("initWithFrame:"), CGRectMake(10, 20, 0, 0)));
        m_recorder = adopt(send<id()>(recorderClass(), sel("new")));
        send<void(id, SEL, unsigned long)>(m_switch, sel("addTarget:action:forControlEvents:"), m_recorder.get(),
            sel("changed:"), UIControlEventValueChanged);
    }
    bool isOn() const { return send<bool()>(m_switch, sel("isOn")); }

    // Members are destroyed in reverse order, so the pool, declared first, outlives both
    // references.
    AutoreleasePool m_pool;
    Ref<Object> m_switch;
    Ref<Object> m_recorder;
};

TEST_F(Switches, ATapFlipsAndSendsValueChangedSettingByMessageSendsNothing)
{
    EXPECT_EQ(send<CGRect()>(m_switch, sel("frame")), CGRectMake(10, 20, kSwitchWidth, kSwitchHeight));
    EXPECT_FALSE(isOn());
    // The point is in the switch's own coordinates: read in its parent's, y = 15 would lie above
    // the frame's top at 20 and miss it.
    ASSERT_TRUE(device::simulateTap(m_switch, { 20, 15 }));
    EXPECT_TRUE(isOn());
    ASSERT_TRUE(device::simulateTap(m_switch, { 20, 15 }));
    EXPECT_FALSE(isOn());
    EXPECT_EQ(gChanges, (std::vector<bool> { true, false }));

    // From off, these go on, off, on. The state follows each one while the count stays at the two
    // changes the taps made.
    send<void(bool, bool)>(m_switch, sel("setOn:animated:"), true, true);
    send<void(bool)>(m_switch, sel("setOn:"), false);
    send<void(bool)>(m_switch, sel("setOn:"), true);
    EXPECT_TRUE(isOn());
    EXPECT_EQ(gChanges.size(), 2U);
}

TEST_F(Switches, ATouchEndingOutsideLeavesTheStateAlone)
{
    // The touch begins inside, so the switch is tracking it when it moves past the right edge to x
    // = 200 and ends there.
    ASSERT_TRUE(device::simulateTouch(m_switch, { 20, 15 }, TouchPhase::Began));
    ASSERT_TRUE(device::simulateTouch(m_switch, { 200, 15 }, TouchPhase::Moved));
    ASSERT_TRUE(device::simulateTouch(m_switch, { 200, 15 }, TouchPhase::Ended));
    EXPECT_FALSE(isOn());
    EXPECT_TRUE(gChanges.empty());
}

} // namespace
