#pragma once
// The home-screen process that the home-screen tests run in: one per test binary, booted in this
// process the way the simulator boots it, on a temporary device root with "enabled" and every
// surface switch on in the tweak's domain. Booting registers the host's classes and runs the
// tweak loader, so the real Lumiqa.dylib is opened and its initialiser installs
// SpringBoardGroup; the tests then make host objects and drive them through window moves and
// layout passes, and watch the replaced methods' work.
//
// Including this header registers the environment with GoogleTest once per binary; the boot
// happens before the first test, and the root and process go after the last. Tests must not
// depend on each other's settings: SpringBoardTest (SpringBoardTest.h, included below) puts the
// boot settings back before each test, and each test sets the switches it needs with
// setSetting.
#include "tests/support/TemporaryRoot.h"

#include "platform/runtime/Ref.h"
#include "platform/runtime/Send.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string_view>
#include <vector>

namespace sim {
class HostProcess;
}

class SpringBoardHost : public ::testing::Environment {
public:
    // The one booted host of this binary (booted now if GoogleTest has not done it yet).
    static SpringBoardHost& shared();

    SpringBoardHost();
    ~SpringBoardHost() override;

    void SetUp() override;
    void TearDown() override;

    const std::filesystem::path& root() const;
    sim::HostProcess& process();

    // Writes `value` (none removes the key) into the tweak's domain, synchronises, posts the
    // change notification and runs the main run loop until the tweak has reloaded.
    void writeSetting(std::string_view key, id value);
    // The domain as it was at boot: "enabled" and every surface switch on, nothing else.
    void restoreBootSettings();

    // Keeps `window` until releaseKeptWindows() (at the end of each SpringBoardTest).
    void keepWindow(id window);
    void releaseKeptWindows();

private:
    void boot();
    void waitForReload(unsigned reloadsBefore);

    std::unique_ptr<TemporaryRoot> m_root;
    std::unique_ptr<sim::HostProcess> m_process;
    std::vector<Ref<Object>> m_keptWindows;
    unsigned m_reloads { 0 };
    bool m_booted { false };
};

inline SpringBoardHost* const kSpringBoardHostEnvironment
    = static_cast<SpringBoardHost*>(::testing::AddGlobalTestEnvironment(new SpringBoardHost));

// The tweak's settings, as the settings pane writes them. Each call waits until the tweak has
// reloaded its snapshot, so the next host call sees the value.
void setSetting(std::string_view key, bool value);
void setSetting(std::string_view key, int value);
void setSetting(std::string_view key, double value);
void setSetting(std::string_view key, id value); // none removes the key

// A new window of the main screen's size, made key and visible; the caller keeps it.
Ref<Object> makeWindow();
// Puts `view` into `window`, or into a new window kept until the end of the test when none is
// given, so it and its subtree hear didMoveToWindow; answers the window.
id moveIntoWindow(id view, id window = nullptr);
// One layout pass over `window`'s tree (constraints, layoutSubviews, layoutSublayers).
void layoutPass(id window);

#include "tests/support/SpringBoardTest.h"
