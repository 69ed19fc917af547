#pragma once
// One host process of the simulated device, booted the way the device starts an app: its
// main bundle, the platform's and the host's classes, the tweak loader (so the tweak's
// initialiser runs), then its scene in its windows, layout passes and its main queue until
// idle. One per OS process.
#include "sim/scenes/SceneHost.h"

#include <nlohmann/json_fwd.hpp>

#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace sim {

class ScreenRenderer;

class HostProcess {
public:
    // `bundleIdentifier` may be empty: a process without an identifier.
    HostProcess(std::filesystem::path deviceRoot, std::string bundleIdentifier);
    ~HostProcess();
    HostProcess(const HostProcess&) = delete;
    HostProcess& operator=(const HostProcess&) = delete;

    void boot();
    // Builds the host's scene and moves its surfaces (or only `onlySurface`) into their
    // windows; throws UnknownSurfaceError for a surface the scene lacks.
    void showScene(const std::optional<std::string>& onlySurface);
    // `passes` times: a layout pass over every window, then the main queue until idle.
    void runLayoutPasses(int passes);
    void runUntilIdle();
    // Runs the main loop, a frame at a time, until no finger is down: a scene that shows a
    // press (a context menu held open) holds one on the clock, which a process on the manual
    // clock would otherwise keep down until time is moved for it, refusing every other touch.
    void finishSceneTouches();
    // Opens the app at `url` as the system does when it launches an app with one: its
    // application delegate hears application:openURL:options:. An app that takes no URLs
    // logs a line.
    void openURL(const std::string& url);

    // What the screen shows now: the scene's first window and every window made since that is
    // not part of the scene (presented controllers, alerts, menus), back to front by level.
    std::vector<id> screenWindows() const;
    // Draws screenWindows() into one PNG at `file`; answers the file. Throws
    // std::runtime_error when it cannot be written.
    std::filesystem::path writeScreenPng(const std::filesystem::path& file);

    // {"process": {"bundleIdentifier", "executable", "log", "hooks", "tweaks", "bundles", "effects",
    //  "screen": {"size": [w, h] in points, "scale"}},
    //  "windows": [the tree dump of each window]}
    nlohmann::json report() const;
    // Draws each window (the home screen's over the wallpaper) into `folder` as one PNG named
    // after its surface; answers the files written. Throws std::runtime_error when one cannot
    // be written.
    std::vector<std::filesystem::path> writePngs(const std::filesystem::path& folder);

    // The executable name the device gives the app with this identifier.
    static std::string executableNameFor(const std::string& bundleIdentifier);

private:
    // The process's renderer, made at its first picture and kept with its drawing threads.
    ScreenRenderer& renderer();

    std::filesystem::path m_root;
    std::string m_bundleIdentifier;
    std::vector<nlohmann::json> m_tweaks;
    SceneHost m_scene;
    std::unique_ptr<ScreenRenderer> m_renderer;
};

} // namespace sim
