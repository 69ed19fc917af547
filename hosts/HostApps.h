#pragma once
// The host apps this simulator models, one row each: what a process must do to be that app.
// Everything that treats one host differently from another (the process, the scenes, the
// renderer's backdrop, sessions and the live page) reads it here.
#include "hosts/common/HostScene.h"

#include <span>
#include <string_view>
#include <vector>

// What a host app is to the rest of the device.
enum class HostRole {
    HomeScreen, // the system shell: a relaunch request restarts it, the live page's Respring too
    Settings,   // the Settings app: a relaunch reopens it at the URL it asked for
    Other,
};

struct HostApp {
    std::string_view bundleIdentifier;
    // The executable's name, which the tweak loader's Executables filters match.
    std::string_view executable;
    // Registers the app's own classes; the process calls it before its tweak loader runs, once.
    void (*registerClasses)();
    // The surfaces it shows, in the order it shows them.
    std::vector<HostScene> (*scenes)();
    // Whether its screens lie over the device's wallpaper (the home screen, and what is shown
    // over it) rather than over black.
    bool overWallpaper;
    // Whether its screens show the device's status bar. SpringBoard and the services shown over
    // it draw their own; of the apps, the Settings app shows the system's.
    bool showsStatusBar;
    HostRole role;
};

// Every host app, in a fixed order.
std::span<const HostApp> hostApps();

// The host app with `bundleIdentifier`, or none for an app this simulator does not model.
const HostApp* hostApp(std::string_view bundleIdentifier);

// The one host app with `role` (HomeScreen or Settings).
const HostApp& hostAppWithRole(HostRole role);
