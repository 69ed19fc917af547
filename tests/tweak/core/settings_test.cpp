// The settings snapshot: conversions and defaults of every key, the inner-shadow colour, and
// reloads on the change notification, also when another process made the change.
#include "tweak/core/Settings.h"

#include "platform/foundation/CollectionMessages.h"
#include "platform/foundation/DarwinNotify.h"
#include "platform/foundation/DefaultsMessages.h"
#include "platform/foundation/DeviceRoot.h"
#include "platform/foundation/NSDictionary.h"
#include "platform/foundation/NSNumber.h"
#include "platform/foundation/NSString.h"
#include "platform/foundation/NSUserDefaults.h"
#include "platform/foundation/RunLoop.h"
#include "tests/support/BinaryDeviceRoot.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <limits>
#include <memory>
#include <sys/wait.h>
#include <unistd.h>

using namespace lumiqa;

namespace {

void store(const char* key, id value)
{
    setObjectForKeyInDomain(standardUserDefaults(), value, NSStr(key), NSStr(kPreferenceDomain));
    ASSERT_TRUE(synchronize(standardUserDefaults()));
}

id colour(std::initializer_list<std::pair<const char*, id>> components)
{
    id dictionary = NSMutableDictionaryNew();
    for (auto [key, value] : components)
        setObjectForKey(dictionary, value, NSStr(key));
    return dictionary;
}

class Settings : public ::testing::Test {
protected:
    void SetUp() override { removePersistentDomainForName(standardUserDefaults(), NSStr(kPreferenceDomain)); }
    AutoreleasePool m_pool;
};

TEST_F(Settings, AnEmptyDomainGivesTheDefaults)
{
    tweakSettings = TweakSettings { true, true, true, true, true, true, true, true, true, true, 1, 1, 1, 1, 1 };
    loadSettings();
    EXPECT_FALSE(tweakSettings.enabled || tweakSettings.iconEffects || tweakSettings.widgetEffects
        || tweakSettings.dockEffects || tweakSettings.notificationEffects || tweakSettings.quickActionEffects
        || tweakSettings.libraryEffects || tweakSettings.folderEffects || tweakSettings.spotlightEffects
        || tweakSettings.menuEffects);
    EXPECT_EQ(tweakSettings.iconRadius, 22);
    EXPECT_EQ(tweakSettings.blurRadius, 6);
    EXPECT_EQ(tweakSettings.blurSaturation, 10);
    EXPECT_EQ(tweakSettings.shadowRadius, 2);
    EXPECT_EQ(tweakSettings.shadowOpacity, 5);
}

TEST_F(Settings, StoredSwitchesConvert)
{
    struct Case {
        const char* label;
        const char* key;
        bool TweakSettings::*field;
        id value;
        bool expected;
    } cases[] = {
        { "boolean", "menuEffects", &TweakSettings::menuEffects, NSNumberWithBool(true), true },
        { "non-zero number", "dockEffects", &TweakSettings::dockEffects, NSNumberWithLongLong(2), true },
        { "zero real", "iconEffects", &TweakSettings::iconEffects, NSNumberWithDouble(0.0), false },
        { "NaN", "widgetEffects", &TweakSettings::widgetEffects, NSNumberWithDouble(NAN), false },
        { "text", "folderEffects", &TweakSettings::folderEffects, NSStr("YES"), false },
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.label);
        store(c.key, c.value);
        loadSettings();
        EXPECT_EQ(tweakSettings.*c.field, c.expected);
    }
}

TEST_F(Settings, StoredNumbersConvert)
{
    struct Case {
        const char* label;
        const char* key;
        int64_t TweakSettings::*field;
        id value;
        int64_t expected;
    } cases[] = {
        { "stepper whole", "blurSaturation", &TweakSettings::blurSaturation, NSNumberWithDouble(15.0), 15 },
        { "stepper fraction", "shadowRadius", &TweakSettings::shadowRadius, NSNumberWithDouble(7.9), 7 },
        { "negative fraction", "iconRadius", &TweakSettings::iconRadius, NSNumberWithDouble(-7.9), -7 },
        { "integer", "shadowOpacity", &TweakSettings::shadowOpacity, NSNumberWithLongLong(10), 10 },
        { "boolean", "shadowOpacity", &TweakSettings::shadowOpacity, NSNumberWithBool(true), 1 },
        { "NaN", "blurRadius", &TweakSettings::blurRadius, NSNumberWithDouble(NAN), 6 },
        { "text", "shadowRadius", &TweakSettings::shadowRadius, NSStr("12"), 2 },
        { "beyond the range", "iconRadius", &TweakSettings::iconRadius, NSNumberWithDouble(1e300),
            std::numeric_limits<int64_t>::max() },
        { "below the range", "iconRadius", &TweakSettings::iconRadius, NSNumberWithDouble(-1e300),
            std::numeric_limits<int64_t>::min() },
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.label);
        store(c.key, c.value);
        loadSettings();
        EXPECT_EQ(tweakSettings.*c.field, c.expected);
    }
}

TEST_F(Settings, ShadowColourIsReadFromTheDomainAtEachUse)
{
    auto expectColour = [](ShadowColor expected) {
        const ShadowColor read = readShadowColor();
        EXPECT_FLOAT_EQ(read.red, expected.red);
        EXPECT_FLOAT_EQ(read.green, expected.green);
        EXPECT_FLOAT_EQ(read.blue, expected.blue);
        EXPECT_FLOAT_EQ(read.alpha, expected.alpha);
    };
    expectColour({ 1, 1, 1, 0.25f });
    store("shadowColor",
        colour({ { "red", NSNumberWithDouble(0) }, { "green", NSNumberWithDouble(0) },
            { "blue", NSNumberWithDouble(0) }, { "alpha", NSNumberWithDouble(0.5) } }));
    expectColour({ 0, 0, 0, 0.5f });
    store("shadowColor", colour({ { "red", NSNumberWithDouble(0.2) }, { "blue", NSStr("lots") } }));
    expectColour({ 0.2f, 0, 0, 0 });
    store("shadowColor", NSStr("white"));
    expectColour({ 1, 1, 1, 0.25f });
}

// The observer the initialiser registers, registered here the same way.
void observeChanges()
{
    static bool registered = false;
    if (!registered) {
        CFNotificationCenterAddObserver(CFNotificationCenterGetDarwinNotifyCenter(), nullptr, loadSettings,
            CFSTR(kPreferencesChangedNotification), nullptr, CFNotificationSuspensionBehaviorCoalesce);
        registered = true;
    }
}

void post()
{
    CFNotificationCenterPostNotification(
        CFNotificationCenterGetDarwinNotifyCenter(), CFSTR(kPreferencesChangedNotification), nullptr, nullptr, true);
}

TEST_F(Settings, APostedChangeReloadsTheSnapshotOnTheMainRunLoop)
{
    observeChanges();
    loadSettings();
    store("menuEffects", NSNumberWithBool(true));
    EXPECT_FALSE(tweakSettings.menuEffects) << "nothing changes before the notification";
    for (int i = 0; i < 20; ++i)
        post();
    EXPECT_FALSE(tweakSettings.menuEffects) << "never inside the post";
    device::RunLoop::main().runUntilIdle();
    device::RunLoop::main().runFor(0.05);
    EXPECT_TRUE(tweakSettings.menuEffects);
    const TweakSettings once = tweakSettings;
    post();
    device::RunLoop::main().runFor(0.05);
    EXPECT_TRUE(once == tweakSettings) << "many posts leave what one post leaves";
}

TEST_F(Settings, AChangeWrittenAndPostedByAnotherProcessReachesThisOne)
{
    observeChanges();
    loadSettings();
    ASSERT_EQ(tweakSettings.iconRadius, 22);
    const pid_t child = fork();
    if (child == 0) {
        AutoreleasePool pool;
        setObjectForKeyInDomain(
            standardUserDefaults(), NSNumberWithDouble(30.0), NSStr("iconRadius"), NSStr(kPreferenceDomain));
        const bool written = synchronize(standardUserDefaults());
        post();
        _exit(written ? 0 : 1);
    }
    int status = 0;
    ASSERT_EQ(waitpid(child, &status, 0), child);
    ASSERT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0);
    for (int i = 0; i < 100 && tweakSettings.iconRadius != 30; ++i)
        device::RunLoop::main().runFor(0.02);
    EXPECT_EQ(tweakSettings.iconRadius, 30);
}

} // namespace
