// Rows reading and storing their values in the defaults domain: a switch's tap stored and
// announced to another process, a stepper's real, values of the wrong kind, failed writes.
#include "platform/foundation/Clock.h"
#include "platform/foundation/CollectionMessages.h"
#include "platform/foundation/DarwinNotify.h"
#include "platform/foundation/NSDictionary.h"
#include "platform/foundation/RunLoop.h"
#include "platform/preferences/SpecifierMessages.h"
#include "platform/runtime/ClassTable.h"
#include "platform/toolkit/ControlMessages.h"
#include "platform/toolkit/TableMessages.h"
#include "platform/toolkit/UIView.h"
#include "tests/support/ForkedChild.h"
#include "tests/support/PaneTest.h"

#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <thread>

using device::DarwinNotifyCenter;
using device::RunLoop;

namespace {

class PreferenceValues : public PaneTest {
protected:
    void SetUp() override
    {
        PaneTest::SetUp();
        device::useRealClock();
        DarwinNotifyCenter::shared().resetForTesting();
        RunLoop::main().resetForTesting();
    }
    void TearDown() override
    {
        DarwinNotifyCenter::shared().resetForTesting();
        RunLoop::main().resetForTesting();
        PaneTest::TearDown();
    }

    // How a value reads: "absent", or its kind and value.
    static std::string described(id value)
    {
        if (!value)
            return "absent";
        if (!isNSNumber(value))
            return "not a number";
        switch (NSNumberKindOf(value)) {
        case NSNumberKind::Boolean: return boolValueOf(value) ? "bool true" : "bool false";
        case NSNumberKind::Integer: return "integer " + std::to_string(longLongValueOf(value));
        case NSNumberKind::Real: return "real " + std::to_string(doubleValueOf(value));
        }
        return "";
    }

    // Counts this process's deliveries of the fixture's change notification.
    int observeChanges()
    {
        return DarwinNotifyCenter::shared().addObserver(
            kFixtureNotification, [this](const std::string&) { ++m_posts; });
    }
    int postsSeen()
    {
        RunLoop::main().runUntilIdle();
        return m_posts;
    }

private:
    int m_posts { 0 };
};

// Makes every synchronize of this process take a while, so a notification posted before the
// write reached the disk would be seen by another process while the old value is still there.
class SlowSynchronize {
public:
    SlowSynchronize() { s_original = method_setImplementation(method(), slow); }
    ~SlowSynchronize() { method_setImplementation(method(), s_original); }
    SlowSynchronize(const SlowSynchronize&) = delete;
    SlowSynchronize& operator=(const SlowSynchronize&) = delete;

private:
    static Method method() { return class_getInstanceMethod(NSUserDefaultsClass(), SEL_("synchronize")); }
    static bool slow(id self, SEL cmd)
    {
        std::this_thread::sleep_for(std::chrono::milliseconds(300));
        return s_original(self, cmd);
    }
    static inline ImpOf<bool()> s_original = nullptr;
};

// A switch that, like the pane's own drawn switch, sends value-changed whenever its state
// flips, also when it is set by a message; its cell stores like the framework's switch cell.
Class echoingSwitchCellClass()
{
    static Class cls = [] {
        defineClass({
            .name = "FixtureEchoingSwitch",
            .superclass = objc_getClass("UISwitch"),
            .methods = {
                { "setOn:animated:", +[](id self, SEL cmd, bool on, bool animated) {
                    const bool flips = isOn(self) != on;
                    sendSuper<void(bool, bool)>(objc_getClass("FixtureEchoingSwitch"), self, cmd, on, animated);
                    if (flips)
                        sendActionsForControlEvents(self, 1UL << 12);
                } },
            },
        });
        Class made = defineClass({
            .name = "FixtureEchoingSwitchCell",
            .superclass = objc_getClass("PSSwitchTableCell"),
            .methods = {
                { "newControl", +[](id, SEL) -> id {
                    return send<id(CGRect)>(send<id()>(objc_getClass("FixtureEchoingSwitch"), SEL_("alloc")),
                        SEL_("initWithFrame:"), CGRectZero);
                } },
            },
        });
        return made;
    }();
    return cls;
}

TEST_F(PreferenceValues, ASwitchTapIsStoredThenAnnouncedSoAnotherProcessReadsTheNewValue)
{
    id page = showRootPage();
    id toggle = controlOf(cellAt(page, 1, 0));
    ASSERT_TRUE(isOn(toggle)) << "the row's default";

    // Another process that re-reads the domain when the notification arrives.
    ChildPipe ready;
    ChildPipe seen;
    ForkedChild reader([&] {
        bool done = false;
        DarwinNotifyCenter::shared().addObserver(kFixtureNotification, [&](const std::string&) {
            AutoreleasePool pool;
            seen.write(described(stored("enabled")));
            done = true;
        });
        ready.write("ready");
        while (!done)
            RunLoop::main().runOnce(3600.0);
        return 0;
    });
    ASSERT_EQ(ready.read(), "ready");

    const SlowSynchronize slow;
    ASSERT_TRUE(tapMiddle(toggle));
    EXPECT_FALSE(isOn(toggle));
    EXPECT_EQ(described(stored("enabled")), "bool false");
    EXPECT_EQ(seen.read(), "bool false");
    EXPECT_EQ(reader.wait(), 0);
    EXPECT_TRUE(device::systemLogLines().empty());
}

TEST_F(PreferenceValues, ShowingAValueIsNotTakenForAUsersChange)
{
    id page = showRootPage();
    id specifier = specifierOf(cellAt(page, 1, 0));
    setCellClass(specifier, echoingSwitchCellClass());
    reloadData(tableOf(page));
    id cell = cellAt(page, 1, 0);
    ASSERT_STREQ(object_getClassName(cell), "FixtureEchoingSwitchCell");
    EXPECT_TRUE(isOn(controlOf(cell))) << "the default, shown";
    EXPECT_EQ(described(stored("enabled")), "absent") << "showing the default wrote nothing";

    ASSERT_TRUE(tapMiddle(controlOf(cell)));
    EXPECT_EQ(described(stored("enabled")), "bool false");
}

TEST_F(PreferenceValues, AStepperRowStoresARealAndShowsIt)
{
    id page = showRootPage();
    id cell = cellAt(page, 1, 1);
    id stepper = controlOf(cell);
    const int token = observeChanges();

    ASSERT_TRUE(tapMiddle(stepper, 0.75)); // the plus half
    EXPECT_EQ(described(stored("radius")), "real 3.000000");
    EXPECT_EQ(described(send<id()>(cell, SEL_("value"))), "real 3.000000");
    ASSERT_TRUE(tapMiddle(stepper, 0.75));
    EXPECT_EQ(described(stored("radius")), "real 3.500000");
    EXPECT_EQ(postsSeen(), 0) << "the row names no notification";
    DarwinNotifyCenter::shared().removeObserver(token);

    // A new page shows what is stored.
    id again = showRootPage();
    EXPECT_EQ(valueOf(controlOf(cellAt(again, 1, 1))), 3.5);
}

TEST_F(PreferenceValues, AStoredValueOfTheWrongKindReadsAsAbsent)
{
    store("enabled", NSStr("yes"));
    store("radius", NSMutableDictionaryNew());
    id page = showRootPage();
    EXPECT_TRUE(isOn(controlOf(cellAt(page, 1, 0)))) << "the switch row shows its default";
    EXPECT_EQ(valueOf(controlOf(cellAt(page, 1, 1))), 2.5);

    store("enabled", NSNumberWithBool(false));
    store("radius", NSNumberWithLongLong(7)); // any number will do for a number
    reloadSpecifiers(page);
    EXPECT_FALSE(isOn(controlOf(cellAt(page, 1, 0))));
    EXPECT_EQ(valueOf(controlOf(cellAt(page, 1, 1))), 7);
}

TEST_F(PreferenceValues, ADefaultOfTheWrongKindReadsAsAbsent)
{
    store("radius", NSNumberWithLongLong(4));
    id page = showRootPage();
    setSpecifiers(page, loadSpecifiersFromPlistName(page, NSStr("WrongDefaults"), page));

    EXPECT_EQ(valueOf(controlOf(cellAt(page, 0, 0))), 4) << "the stored value, not the text";
    EXPECT_EQ(valueOf(controlOf(cellAt(page, 0, 1))), 0) << "no value at all";
    EXPECT_FALSE(isOn(controlOf(cellAt(page, 0, 2))));
    int logged = 0;
    for (const std::string& line : device::systemLogLines())
        logged += line.find("its default is not of the kind its control shows") != std::string::npos;
    EXPECT_EQ(logged, 3);

    // The rows work as rows without a default.
    ASSERT_TRUE(tapMiddle(controlOf(cellAt(page, 0, 1)), 0.75));
    EXPECT_EQ(described(stored("width")), "real 1.000000");
    EXPECT_EQ(valueOf(controlOf(cellAt(page, 0, 1))), 1);
}

TEST_F(PreferenceValues, AFailedWriteIsLoggedPostsNothingAndTheRowShowsTheStoredValue)
{
    id page = showRootPage();
    id toggle = controlOf(cellAt(page, 1, 0));
    const int token = observeChanges();

    // A folder where the domain's lock file belongs: no process can take the lock, so no write.
    const std::filesystem::path lock
        = device::resolve(std::string("/var/mobile/Library/Preferences/") + kFixtureDomain + ".plist.lock");
    std::filesystem::remove(lock);
    ASSERT_TRUE(std::filesystem::create_directory(lock));
    ASSERT_TRUE(tapMiddle(toggle));
    std::filesystem::remove(lock);

    EXPECT_TRUE(isOn(toggle)) << "back to the stored value (the default)";
    EXPECT_EQ(described(stored("enabled")), "absent") << "nothing left pending to be written later";
    EXPECT_TRUE(logHas("could not write enabled in com.lumiqa.fixture"));
    EXPECT_EQ(postsSeen(), 0);

    // A value the store refuses (not a property-list value) is not reported stored either.
    device::clearSystemLogForTesting();
    id view = send<id()>(UIViewClass(), SEL_("new"))->autorelease();
    send<void(id, id)>(page, SEL_("setPreferenceValue:specifier:"), view, specifierOf(cellAt(page, 1, 0)));
    EXPECT_EQ(described(stored("enabled")), "absent");
    EXPECT_TRUE(logHas("the defaults refused the value for enabled in com.lumiqa.fixture"));
    EXPECT_EQ(postsSeen(), 0);
    DarwinNotifyCenter::shared().removeObserver(token);
}

} // namespace
