/*
 * Boots one simulated app process, drives its scene and turns the result into JSON and PNGs.
 * boot() comes first: it sets the device root and the main bundle and fills m_tweaks, which
 * report() lists. showScene() then fills m_scene, whose windows screenWindows() weighs against all
 * the process's windows to decide what the screen shows. The screen picture and the report both
 * ask screenWindows(), so they agree on the windows and their order. Both kinds of picture share
 * one renderer, made when first needed.
 */
#include "sim/process/HostProcess.h"

#include "sim/dump/ChangeDump.h"
#include "sim/dump/EffectsDump.h"
#include "sim/dump/TreeDump.h"
#include "sim/render/ScreenRenderer.h"
#include "sim/render/WindowPngs.h"
#include "sim/tree/ObjectReads.h"

#include "hosts/HostApps.h"

#include "platform/foundation/DeviceRoot.h"
#include "platform/foundation/Geometry.h"
#include "platform/foundation/NSBundle.h"
#include "platform/foundation/NSString.h"
#include "platform/foundation/RunLoop.h"
#include "platform/foundation/SystemLog.h"
#include "platform/runtime/Object.h"
#include "platform/runtime/ObjectMessages.h"
#include "platform/runtime/Runtime.h"
#include "platform/substrate/Substrate.h"
#include "platform/substrate/TweakLoader.h"
#include "platform/toolkit/LayoutPass.h"
#include "platform/toolkit/TouchSimulation.h"
#include "platform/toolkit/ViewMessages.h"

#include <nlohmann/json.hpp>

#include <algorithm>
#include <map>

namespace sim {

namespace {

// A scene's own press (a context menu held open) takes well under this; a finger held longer
// is the scene's fault, and is left down rather than waited for without end.
constexpr double kSceneTouchSeconds = 5;
constexpr double kFrameSeconds = 1.0 / 60;

// Null answers false, so openURL() can chain its lookups without testing each step. The inner call
// passes a SEL, so it picks another overload and doesn't recurse.
bool respondsTo(id object, const char* selector) { return object && respondsTo(object, sel_registerName(selector)); }

// The main screen: its size in points and its pixels per point.
nlohmann::json screenJson()
{
    id screen = mainScreen();
    const CGSize size = boundsOf(screen).size;
    return { { "size", { size.width, size.height } }, { "scale", scaleOf(screen) } };
}

// What a host's screens are drawn over: the wallpaper for the hosts shown over it, else black.
Backdrop backdropOf(const std::string& bundleIdentifier)
{
    // An identifier that hostApp() doesn't know gives null and falls back to black.
    const HostApp* app = hostApp(bundleIdentifier);
    return app && app->overWallpaper ? Backdrop::Wallpaper : Backdrop::Black;
}

// Whether the host's screens show the device's status bar (ScreenRenderer::setStatusBar).
bool showsStatusBar(const std::string& bundleIdentifier)
{
    const HostApp* app = hostApp(bundleIdentifier);
    return app && app->showsStatusBar;
}

} // namespace

HostProcess::HostProcess(std::filesystem::path deviceRoot, std::string bundleIdentifier)
    : m_root(std::move(deviceRoot))
    , m_bundleIdentifier(std::move(bundleIdentifier))
{
}

// Defined here because the header only declares ScreenRenderer, and unique_ptr needs the complete
// type to delete it.
HostProcess::~HostProcess() = default;

std::string HostProcess::executableNameFor(const std::string& bundleIdentifier)
{
    // A known host names its own executable; only others have it derived from the identifier.
    if (const HostApp* app = hostApp(bundleIdentifier))
        return std::string(app->executable);
    if (bundleIdentifier.empty())
        return "Process";
    // "com.example.Notes" gives "Notes". Without a dot, rfind answers npos, and npos + 1 wraps to
    // 0, so the whole identifier is kept.
    return bundleIdentifier.substr(bundleIdentifier.rfind('.') + 1);
}

void HostProcess::boot()
{
    // Tested before any global state is set, so a wrong path leaves the process as it was.
    if (!std::filesystem::is_directory(m_root))
        throw std::runtime_error("no device root at " + m_root.string() + " (make one with: lumiqa-sim root init DIR)");
    device::setRoot(m_root);
    AutoreleasePool pool;
    NSBundleSetMainBundle(m_bundleIdentifier, executableNameFor(m_bundleIdentifier));
    // The host's own classes exist before any tweak loads.
    if (const HostApp* app = hostApp(m_bundleIdentifier))
        app->registerClasses();
    // Which replacement set what, for the dump's changedBy and the inspector.
    ChangeDump::startRecording();
    // Recording is already on, so replacements made while a tweak loads are caught.
    for (const auto& result : device::loadTweaks(m_bundleIdentifier, executableNameFor(m_bundleIdentifier))) {
        // By name: what the path leads to is the loader's to judge (a link may loop).
        const std::string devicePath = "/" + result.dylib.lexically_relative(m_root).generic_string();
        // A tweak that failed to load is kept too, with its reason, and booting goes on. With the
        // root at /tmp/dev, /tmp/dev/Library/A.dylib is listed as /Library/A.dylib.
        m_tweaks.push_back({ { "path", devicePath }, { "loaded", result.loaded }, { "reason", result.reason } });
    }
}

void HostProcess::showScene(const std::optional<std::string>& onlySurface)
{
    m_scene.show(m_bundleIdentifier, onlySurface);
}

void HostProcess::runLayoutPasses(int passes)
{
    // Draining the queue inside the loop lets work queued by one pass take effect before the next
    // pass lays out.
    for (int pass = 0; pass < passes; ++pass) {
        m_scene.runLayoutPass();
        runUntilIdle();
    }
}

void HostProcess::runUntilIdle() { device::RunLoop::main().runUntilIdle(); }

void HostProcess::finishSceneTouches()
{
    // 5 seconds at 60 frames a second is a limit of 300 frames.
    constexpr int kMostFrames = static_cast<int>(kSceneTouchSeconds / kFrameSeconds);
    // The finger is tested before each frame, so a scene without a press moves no time at all.
    for (int frame = 0; device::touchIsDown() && frame < kMostFrames; ++frame)
        device::RunLoop::main().runFor(kFrameSeconds);
}

void HostProcess::openURL(const std::string& url)
{
    AutoreleasePool pool;
    id application = send<id()>(objc_getClass("UIApplication"), SEL_("sharedApplication"));
    // A missing application or delegate ends up as null here, and the test below then treats it as
    // an app that opens no URLs.
    id delegate = respondsTo(application, "delegate") ? send<id()>(application, SEL_("delegate")) : nullptr;
    if (!respondsTo(delegate, "application:openURL:options:")) {
        device::systemLog(executableNameFor(m_bundleIdentifier) + " opens no URLs; " + url + " is ignored");
        return;
    }
    // URLWithString: answers nil for a string it can't parse.
    id made = send<id(id)>(objc_getClass("NSURL"), SEL_("URLWithString:"), NSStr(url));
    if (!made) {
        device::systemLog("not a URL: " + url);
        return;
    }
    // The options are nil, and the delegate's answer is dropped.
    send<bool(id, id, id)>(delegate, SEL_("application:openURL:options:"), application, made, nullptr);
}

std::vector<id> HostProcess::screenWindows() const
{
    const auto& scene = m_scene.windows();
    std::vector<id> shown;
    for (id window : device::allWindows()) {
        const bool inScene = std::any_of(
            scene.begin(), scene.end(), [&](const Ref<Object>& sceneWindow) { return sceneWindow.get() == window; });
        // Of the scene's own windows only the first counts; windows outside the scene all do,
        // unless hidden. A scene of A, B and C with an alert D shows A and D. The empty() test
        // guards front() when no scene has been shown.
        if ((!inScene || (!scene.empty() && window == scene.front().get())) && !isHidden(window)) {
            shown.push_back(window);
        }
    }
    // Stable, so windows of equal level keep the order of allWindows(): levels 0, 2000, 0 come out
    // as first, third, second.
    std::stable_sort(shown.begin(), shown.end(), [](id a, id b) { return windowLevelOf(a) < windowLevelOf(b); });
    return shown;
}

ScreenRenderer& HostProcess::renderer()
{
    // Backdrop and status bar depend only on the bundle identifier, which stays the same after
    // construction, so setting them once is enough.
    if (!m_renderer) {
        m_renderer = std::make_unique<ScreenRenderer>(ScreenRenderer::forMainScreen(backdropOf(m_bundleIdentifier)));
        m_renderer->setDrawingThreads(drawingThreadsToUse());
        m_renderer->setStatusBar(showsStatusBar(m_bundleIdentifier));
    }
    return *m_renderer;
}

std::filesystem::path HostProcess::writeScreenPng(const std::filesystem::path& file)
{
    // A bare file name has an empty parent path, which is no folder to create.
    if (file.has_parent_path())
        std::filesystem::create_directories(file.parent_path());
    renderer().renderPng(screenWindows(), file);
    return file;
}

nlohmann::json HostProcess::report() const
{
    // The tree first, so that anything its getters log is in the log below.
    AutoreleasePool pool; // the dump's getters answer autoreleased arrays
    TreeDump dump;
    nlohmann::json windows = dump.windows(device::allWindows());
    nlohmann::json onScreen = nlohmann::json::array(); // as drawn, the lowest first
    // Asked of the same TreeDump that has just walked the windows, so this comes after
    // dump.windows().
    for (id window : screenWindows())
        onScreen.push_back(dump.idOf(window));
    nlohmann::json hooks = nlohmann::json::array();
    for (const HookCall& call : substrateHookCalls()) {
        // An empty class name is written as null rather than as an empty string.
        hooks.push_back(
            { { "class", call.className.empty() ? nlohmann::json(nullptr) : nlohmann::json(call.className) },
                { "selector", call.selector }, { "installed", call.installed } });
    }
    // A process without an identifier reports null for it, yet still has the executable name
    // "Process".
    nlohmann::json process {
        { "bundleIdentifier",
            m_bundleIdentifier.empty() ? nlohmann::json(nullptr) : nlohmann::json(m_bundleIdentifier) },
        { "executable", executableNameFor(m_bundleIdentifier) },
        { "log", device::systemLogLines() },
        { "hooks", hooks },
        { "tweaks", m_tweaks },
        { "bundles", NSBundleLoadedPaths() },
        { "effects", effectsJson() },
        { "screen", screenJson() },
        { "screenWindows", std::move(onScreen) },
    };
    return { { "process", process }, { "windows", std::move(windows) } };
}

std::vector<std::filesystem::path> HostProcess::writePngs(const std::filesystem::path& folder)
{
    // Passes every window, including those screenWindows() leaves out.
    return writeWindowPngs(folder, device::allWindows(), renderer());
}

} // namespace sim
