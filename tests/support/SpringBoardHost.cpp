/*
 * Keeps one booted host process for the test binary and turns each settings change into a write, a
 * posted notification and a bounded wait on the main run loop. The free functions that write
 * settings or keep windows reach the host through shared(), so they work whether or not GoogleTest
 * has booted it yet. Boot order matters: the root first, then the switches stored in it, then the
 * process, then this class's own observer. That observer counts into m_reloads, which is what the
 * waits compare.
 */
#include "tests/support/SpringBoardHost.h"

#include "sim/process/HostProcess.h"

#include "platform/foundation/DarwinNotify.h"
#include "platform/foundation/DefaultsMessages.h"
#include "platform/foundation/DeviceRoot.h"
#include "platform/foundation/Geometry.h"
#include "platform/foundation/NSNumber.h"
#include "platform/foundation/NSString.h"
#include "platform/foundation/NSUserDefaults.h"
#include "platform/foundation/RunLoop.h"
#include "platform/toolkit/LayoutPass.h"
#include "platform/toolkit/UIScreen.h"
#include "platform/toolkit/UIWindow.h"
#include "platform/toolkit/ViewMessages.h"

#include <nlohmann/json.hpp>

#include <string>

namespace {

constexpr const char* kDomain = "com.dravik.lumiqa";
constexpr const char* kChangedNotification = "com.dravik.lumiqa/preferences.changed";

// Both boot() and restoreBootSettings() walk this list, so a switch added here is on in both
// states.
constexpr const char* kBootSwitches[] = { "enabled", "iconEffects", "widgetEffects", "dockEffects",
    "notificationEffects", "quickActionEffects", "libraryEffects", "folderEffects", "spotlightEffects", "menuEffects" };

// How long setSetting waits for the tweak's reload before it gives up: iterations of the run
// loop, each waiting at most kReloadWaitSeconds. Only a broken notification path gets there.
constexpr int kReloadWaitIterations = 200;
// With 200 iterations, the waiting adds up to about 10 seconds at most.
constexpr double kReloadWaitSeconds = 0.05;

// Sets the value only. Callers follow with synchronise(), once for a whole batch of keys.
void store(std::string_view key, id value)
{
    setObjectForKeyInDomain(standardUserDefaults(), value, NSStr(key), NSStr(kDomain));
}

bool synchronise() { return synchronize(standardUserDefaults()); }

} // namespace

SpringBoardHost& SpringBoardHost::shared()
{
    // GoogleTest owns a registered environment and deletes it itself, so callers get a reference
    // and nothing here frees it.
    SpringBoardHost& host = *kSpringBoardHostEnvironment;
    if (!host.m_booted)
        host.boot();
    return host;
}

SpringBoardHost::SpringBoardHost() = default;
SpringBoardHost::~SpringBoardHost() = default;

void SpringBoardHost::SetUp()
{
    // shared() may have booted the host already, and a second boot would replace the root and
    // process under it.
    if (!m_booted)
        boot();
}

void SpringBoardHost::boot()
{
    // Set before the work starts, so a call to shared() from inside the boot does not start
    // another one.
    m_booted = true;
    // This process must be on the scratch root before the first store() below, or the switches
    // would go to the root it used before.
    m_root = std::make_unique<TemporaryRoot>(RootOptions { .use = RootUse::ThisProcess });
    {
        AutoreleasePool pool;
        for (const char* key : kBootSwitches)
            store(key, NSNumberWithBool(true));
        ASSERT_TRUE(synchronise()) << "the boot settings could not be written";
    }
    // The switches are written by now, so whatever reads them during the boot finds them on.
    m_process = std::make_unique<sim::HostProcess>(m_root->path(), "com.apple.springboard");
    m_process->boot();
    // Observed after the tweak's own observer, so this one runs after the tweak has reloaded.
    device::DarwinNotifyCenter::shared().addObserver(kChangedNotification, [this](const std::string&) { ++m_reloads; });

    // at() throws when a key is missing, so a report of another shape is not mistaken for one
    // without tweaks.
    const nlohmann::json tweaks = m_process->report().at("process").at("tweaks");
    ASSERT_EQ(tweaks.size(), 1u) << tweaks.dump();
    ASSERT_TRUE(tweaks[0].at("loaded").get<bool>()) << "Lumiqa.dylib did not load: " << tweaks.dump();
}

void SpringBoardHost::TearDown()
{
    // Windows go while the process and the root they were made under still exist; the root goes
    // last.
    releaseKeptWindows();
    m_process.reset();
    m_root.reset();
}

const std::filesystem::path& SpringBoardHost::root() const { return m_root->path(); }

sim::HostProcess& SpringBoardHost::process() { return *m_process; }

void SpringBoardHost::writeSetting(std::string_view key, id value)
{
    AutoreleasePool pool;
    store(key, value);
    ASSERT_TRUE(synchronise()) << "setting " << key << " could not be written";
    // Read before posting: a notification delivered during post() itself would otherwise be
    // counted in `before`, and the wait would miss it.
    const unsigned before = m_reloads;
    device::DarwinNotifyCenter::shared().post(kChangedNotification);
    waitForReload(before);
}

void SpringBoardHost::restoreBootSettings()
{
    AutoreleasePool pool;
    // Dropping the whole domain also removes keys that tests added, which storing the switches
    // alone would leave behind.
    removePersistentDomainForName(standardUserDefaults(), NSStr(kDomain));
    for (const char* key : kBootSwitches)
        store(key, NSNumberWithBool(true));
    ASSERT_TRUE(synchronise()) << "the boot settings could not be written";
    const unsigned before = m_reloads;
    device::DarwinNotifyCenter::shared().post(kChangedNotification);
    waitForReload(before);
}

void SpringBoardHost::waitForReload(unsigned reloadsBefore)
{
    // Stops at the first change of the counter, and does not run the loop at all if the reload was
    // counted before the wait began.
    for (int iteration = 0; iteration < kReloadWaitIterations && m_reloads == reloadsBefore; ++iteration)
        device::RunLoop::main().runOnce(kReloadWaitSeconds);
    ASSERT_NE(m_reloads, reloadsBefore) << "the change notification never came back to this process";
}

void SpringBoardHost::keepWindow(id window) { m_keptWindows.emplace_back(window); }

void SpringBoardHost::releaseKeptWindows()
{
    AutoreleasePool pool;
    m_keptWindows.clear();
}

void setSetting(std::string_view key, bool value)
{
    // The overloads pick the number's kind from the argument's type: true is stored as a boolean,
    // 1 as a long long and 1.0 as a double.
    SpringBoardHost::shared().writeSetting(key, NSNumberWithBool(value));
}

void setSetting(std::string_view key, int value)
{
    SpringBoardHost::shared().writeSetting(key, NSNumberWithLongLong(value));
}

void setSetting(std::string_view key, double value)
{
    SpringBoardHost::shared().writeSetting(key, NSNumberWithDouble(value));
}

void setSetting(std::string_view key, id value) { SpringBoardHost::shared().writeSetting(key, value); }

Ref<Object> makeWindow()
{
    const CGRect screen = boundsOf(mainScreen());
    // alloc and initWithFrame: hand over an owned reference; adopt takes it as it is, without
    // retaining again.
    Ref<Object> window
        = adopt(send<id(CGRect)>(send<id()>(UIWindowClass(), SEL_("alloc")), SEL_("initWithFrame:"), screen));
    makeKeyAndVisible(window);
    return window;
}

id moveIntoWindow(id view, id window)
{
    if (!window) {
        Ref<Object> made = makeWindow();
        // The host's list has to hold the window before `made` goes at the closing brace, because
        // the plain id returned below owns nothing.
        SpringBoardHost::shared().keepWindow(made);
        window = made;
    }
    addSubview(window, view);
    return window;
}

void layoutPass(id window)
{
    AutoreleasePool pool;
    device::runLayoutPass(window);
}
