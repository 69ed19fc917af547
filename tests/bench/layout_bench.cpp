// What the tweak adds to the home screen's busiest path: one window move (the scene's root
// view taken out of its window and put back, so every view hears didMoveToWindow twice) and
// one layout pass, on a freshly built surface. layout_pass_tweak_vs_plain: the pass over the
// Home Screen with the tweak loaded and every surface switch on, against the same pass of the
// host alone (target: at most 2.0); layout_pass_tweak_vs_plain_cover_sheet and
// layout_pass_tweak_vs_plain_control_center: the same over the cover sheet and Control Center.
// steady_layout_tweak_vs_plain (and _cover_sheet, _control_center): a layout pass with no
// window move, the common case while the host animates or scrolls (target: at most 1.5).
// These time the tweak's own work, so the tweaked child switches off the recording of which
// replacement set what (the simulator's inspector turns it on as a host boots);
// layout_pass_recording_vs_tweak: what that recording adds to the home screen's pass.
//
// Hooks cannot be taken out of a process, and the renderer's benchmarks boot the tweak into
// this one (a second boot here would open a second copy of the tweak and hook every method
// twice), so each variant is measured in a child process forked for it: the plain child
// registers the host's classes only, the tweaked one boots the host the way the simulator
// does (the loader opens Lumiqa.dylib, whose initialiser installs SpringBoardGroup). A child
// times each pass itself and sends the times back through a pipe; the benchmark reports them
// as manual time. Building and showing each scene, and releasing it, stay out of the timing.
#include "sim/process/HostProcess.h"
#include "sim/root/DeviceRootStaging.h"
#include "tests/bench/RatioReporter.h"
#include "tests/support/ScratchFolder.h"

#include "hosts/HostApps.h"

#include "platform/foundation/DefaultsMessages.h"
#include "platform/foundation/DeviceRoot.h"
#include "platform/foundation/Geometry.h"
#include "platform/foundation/NSBundle.h"
#include "platform/foundation/NSNumber.h"
#include "platform/foundation/NSString.h"
#include "platform/foundation/NSUserDefaults.h"
#include "platform/foundation/RunLoop.h"
#include "platform/foundation/SystemLog.h"
#include "platform/runtime/Object.h"
#include "platform/runtime/ObjectMessages.h"
#include "platform/runtime/Provenance.h"
#include "platform/toolkit/ControllerMessages.h"
#include "platform/toolkit/LayoutPass.h"
#include "platform/toolkit/UIScreen.h"
#include "platform/toolkit/UIWindow.h"
#include "platform/toolkit/ViewMessages.h"

#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <chrono>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <stdexcept>
#include <string>
#include <vector>

namespace {

constexpr const char* kSpringBoard = "com.apple.springboard";
constexpr const char* kDomain = "com.dravik.lumiqa";
constexpr const char* kSwitches[] = { "enabled", "iconEffects", "widgetEffects", "dockEffects", "notificationEffects",
    "quickActionEffects", "libraryEffects", "folderEffects", "spotlightEffects", "menuEffects" };

// Each sample builds a scene of its own, which takes far longer than the pass it times, so the
// number of samples per run is fixed rather than found from a minimum time.
constexpr int kPassesPerRun = 100;
constexpr int kShowingPasses = 2;

enum class Tweak { NotLoaded, Loaded, LoadedRecording };
// What each sample times: a window move and a layout pass, or a layout pass alone.
enum class Pass { AfterWindowMove, Steady };

// The device root both children boot on: staged once per bench process, when first asked
// for, and removed with the process's static objects at exit (children leave without that).
class BenchRoot {
public:
    // Throws when the root cannot be made.
    static const std::filesystem::path& path()
    {
        static const BenchRoot root;
        return root.m_folder.path();
    }

private:
    BenchRoot() { sim::stageDeviceRoot(m_folder.path()); }

    ScratchFolder m_folder { "lumiqa-layout-bench" };
};

// The tweak's own property on icons: present exactly when its group is installed here.
bool tweakIsInstalled()
{
    Class icon = objc_getClass("SBIconImageView");
    return icon && class_respondsToSelector(icon, SEL_("overlayGlassView"));
}

// --- In the child ---------------------------------------------------------------------------

void bootHost(Tweak tweak)
{
    device::setRoot(BenchRoot::path());
    if (tweakIsInstalled())
        throw std::runtime_error("this bench process already has the tweak installed; run the layout benchmarks alone");
    if (tweak == Tweak::NotLoaded) {
        // The host's own start without the loader: its bundle and its classes.
        NSBundleSetMainBundle(kSpringBoard, sim::HostProcess::executableNameFor(kSpringBoard));
        hostApp(kSpringBoard)->registerClasses();
        return;
    }
    {
        AutoreleasePool pool;
        id defaults = standardUserDefaults();
        for (const char* key : kSwitches)
            setObjectForKeyInDomain(defaults, NSNumberWithBool(true), NSStr(key), NSStr(kDomain));
        if (!synchronize(defaults))
            throw std::runtime_error("the tweak's settings could not be written");
    }
    // Kept to the child's end: the process's state lives as long as the child does.
    static sim::HostProcess process(BenchRoot::path(), kSpringBoard);
    process.boot();
    if (!tweakIsInstalled())
        throw std::runtime_error("the tweak did not install SpringBoardGroup");
    provenance_setRecording(tweak == Tweak::LoadedRecording);
}

HostScene sceneNamed(const std::string& name)
{
    for (const HostScene& scene : hostApp(kSpringBoard)->scenes()) {
        if (scene.name == name)
            return scene;
    }
    throw std::runtime_error("the home-screen host shows no " + name + " surface");
}

Ref<Object> makeWindow()
{
    const CGRect screen = boundsOf(mainScreen());
    Ref<Object> window
        = adopt(send<id(CGRect)>(send<id()>(UIWindowClass(), SEL_("alloc")), SEL_("initWithFrame:"), screen));
    makeKeyAndVisible(window);
    return window;
}

// What is timed: `screen` out of `window` and back in, then one layout pass over the window.
// Out of line, so a profiler can be told to count only this (callgrind --toggle-collect).
[[gnu::noinline]] void moveAndLayOut(id window, id screen)
{
    AutoreleasePool pool;
    removeFromSuperview(screen);
    addSubview(window, screen);
    device::runLayoutPass(window);
}

// A layout pass alone, the window left as it is.
[[gnu::noinline]] void layOut(id window)
{
    AutoreleasePool pool;
    device::runLayoutPass(window);
}

// Seconds of each of `passes` window moves and layout passes (or layout passes alone), each on
// a scene of its own that has been shown and laid out as the simulator shows it (its first
// window move, then kShowingPasses layout passes and the main queue until idle).
std::vector<double> timePasses(const HostScene& scene, long long passes, Pass what)
{
    using Clock = std::chrono::steady_clock;
    std::vector<double> seconds;
    seconds.reserve(static_cast<size_t>(passes));
    for (long long pass = 0; pass < passes; ++pass) {
        AutoreleasePool scenePool;
        Ref<Object> window = makeWindow();
        Ref<Object> built(scene.build());
        // A scene made as a controller lies in the controller's view, which it keeps.
        id screen = isKindOf(built, objc_getClass("UIViewController")) ? viewOf(built) : built.get();
        addSubview(window, screen);
        for (int showing = 0; showing < kShowingPasses; ++showing)
            device::runLayoutPass(window);
        device::RunLoop::main().runUntilIdle();

        const Clock::time_point start = Clock::now();
        if (what == Pass::Steady)
            layOut(window);
        else
            moveAndLayOut(window, screen);
        seconds.push_back(std::chrono::duration<double>(Clock::now() - start).count());
        device::RunLoop::main().runUntilIdle();
    }
    return seconds;
}

bool writeAll(int fd, const void* data, size_t size)
{
    const char* bytes = static_cast<const char*>(data);
    while (size > 0) {
        const ssize_t written = ::write(fd, bytes, size);
        if (written < 0 && errno == EINTR)
            continue;
        if (written <= 0)
            return false;
        bytes += written;
        size -= static_cast<size_t>(written);
    }
    return true;
}

// The child's whole life: a status byte, then the times or the reason it has none.
[[noreturn]] void runChild(int fd, Tweak tweak, long long passes, const std::string& surface, Pass what)
{
    char status = 0;
    std::string message;
    std::vector<double> seconds;
    try {
        bootHost(tweak);
        seconds = timePasses(sceneNamed(surface), passes, what);
    } catch (const std::exception& error) {
        status = 1;
        message = error.what();
        for (const std::string& line : device::systemLogLines())
            message += "\n" + line;
    }
    bool sent = writeAll(fd, &status, 1);
    if (status == 0)
        sent = sent && writeAll(fd, seconds.data(), seconds.size() * sizeof(double));
    else
        sent = sent && writeAll(fd, message.data(), message.size());
    // No exit handlers: those of the parent (its staged roots, say) are not the child's.
    ::_exit(sent ? 0 : 1);
}

// --- In the parent --------------------------------------------------------------------------

struct Measured {
    std::vector<double> seconds;
    std::string error; // empty on success
};

Measured measureInChild(Tweak tweak, long long passes, const std::string& surface, Pass what)
{
    try {
        BenchRoot::path(); // staged here, so each child boots on the same files
    } catch (const std::exception& error) {
        return { {}, std::string("no device root for the children: ") + error.what() };
    }
    int fds[2];
    if (::pipe(fds) != 0)
        return { {}, std::string("pipe: ") + std::strerror(errno) };
    std::fflush(nullptr);
    const pid_t child = ::fork();
    if (child < 0)
        return { {}, std::string("fork: ") + std::strerror(errno) };
    if (child == 0) {
        ::close(fds[0]);
        // The host's and the tweak's log lines would fill the benchmark's table.
        if (std::FILE* quiet = std::fopen("/dev/null", "w")) {
            ::dup2(fileno(quiet), STDOUT_FILENO);
            ::dup2(fileno(quiet), STDERR_FILENO);
        }
        runChild(fds[1], tweak, passes, surface, what);
    }
    ::close(fds[1]);
    std::string bytes;
    char buffer[65536];
    for (;;) {
        const ssize_t count = ::read(fds[0], buffer, sizeof buffer);
        if (count < 0 && errno == EINTR)
            continue;
        if (count <= 0)
            break;
        bytes.append(buffer, static_cast<size_t>(count));
    }
    ::close(fds[0]);
    int status = 0;
    while (::waitpid(child, &status, 0) < 0 && errno == EINTR) { }

    if (!WIFEXITED(status) || WEXITSTATUS(status) != 0 || bytes.empty()) {
        const std::string how = WIFSIGNALED(status) ? "ended by signal " + std::to_string(WTERMSIG(status))
                                                    : "exited " + std::to_string(WEXITSTATUS(status));
        return { {}, "the measuring child " + how + (bytes.size() > 1 ? ": " + bytes.substr(1) : std::string()) };
    }
    if (bytes[0] != 0)
        return { {}, bytes.substr(1) };
    Measured measured;
    measured.seconds.resize((bytes.size() - 1) / sizeof(double));
    std::memcpy(measured.seconds.data(), bytes.data() + 1, measured.seconds.size() * sizeof(double));
    if (measured.seconds.size() != static_cast<size_t>(passes))
        return { {},
            "the measuring child sent " + std::to_string(measured.seconds.size()) + " times for "
                + std::to_string(passes) + " passes" };
    return measured;
}

void layoutPasses(benchmark::State& state, Tweak tweak, const std::string& surface, Pass what = Pass::AfterWindowMove)
{
    const Measured measured = measureInChild(tweak, static_cast<long long>(state.max_iterations), surface, what);
    if (!measured.error.empty()) {
        state.SkipWithError(measured.error.c_str());
        return;
    }
    size_t pass = 0;
    for (auto _ : state)
        state.SetIterationTime(measured.seconds[pass++]);
}

void BM_LayoutPassPlain(benchmark::State& state) { layoutPasses(state, Tweak::NotLoaded, "homeScreen"); }
BENCHMARK(BM_LayoutPassPlain)->UseManualTime()->Iterations(kPassesPerRun);

void BM_LayoutPassTweak(benchmark::State& state) { layoutPasses(state, Tweak::Loaded, "homeScreen"); }
BENCHMARK(BM_LayoutPassTweak)->UseManualTime()->Iterations(kPassesPerRun);

void BM_LayoutPassTweakRecording(benchmark::State& state) { layoutPasses(state, Tweak::LoadedRecording, "homeScreen"); }
BENCHMARK(BM_LayoutPassTweakRecording)->UseManualTime()->Iterations(kPassesPerRun);

void BM_CoverSheetLayoutPassPlain(benchmark::State& state) { layoutPasses(state, Tweak::NotLoaded, "coverSheet"); }
BENCHMARK(BM_CoverSheetLayoutPassPlain)->UseManualTime()->Iterations(kPassesPerRun);

void BM_CoverSheetLayoutPassTweak(benchmark::State& state) { layoutPasses(state, Tweak::Loaded, "coverSheet"); }
BENCHMARK(BM_CoverSheetLayoutPassTweak)->UseManualTime()->Iterations(kPassesPerRun);

void BM_ControlCenterLayoutPassPlain(benchmark::State& state)
{
    layoutPasses(state, Tweak::NotLoaded, "controlCenter");
}
BENCHMARK(BM_ControlCenterLayoutPassPlain)->UseManualTime()->Iterations(kPassesPerRun);

void BM_ControlCenterLayoutPassTweak(benchmark::State& state) { layoutPasses(state, Tweak::Loaded, "controlCenter"); }
BENCHMARK(BM_ControlCenterLayoutPassTweak)->UseManualTime()->Iterations(kPassesPerRun);

void BM_SteadyLayoutPlain(benchmark::State& state)
{
    layoutPasses(state, Tweak::NotLoaded, "homeScreen", Pass::Steady);
}
BENCHMARK(BM_SteadyLayoutPlain)->UseManualTime()->Iterations(kPassesPerRun);

void BM_SteadyLayoutTweak(benchmark::State& state) { layoutPasses(state, Tweak::Loaded, "homeScreen", Pass::Steady); }
BENCHMARK(BM_SteadyLayoutTweak)->UseManualTime()->Iterations(kPassesPerRun);

void BM_CoverSheetSteadyLayoutPlain(benchmark::State& state)
{
    layoutPasses(state, Tweak::NotLoaded, "coverSheet", Pass::Steady);
}
BENCHMARK(BM_CoverSheetSteadyLayoutPlain)->UseManualTime()->Iterations(kPassesPerRun);

void BM_CoverSheetSteadyLayoutTweak(benchmark::State& state)
{
    layoutPasses(state, Tweak::Loaded, "coverSheet", Pass::Steady);
}
BENCHMARK(BM_CoverSheetSteadyLayoutTweak)->UseManualTime()->Iterations(kPassesPerRun);

void BM_ControlCenterSteadyLayoutPlain(benchmark::State& state)
{
    layoutPasses(state, Tweak::NotLoaded, "controlCenter", Pass::Steady);
}
BENCHMARK(BM_ControlCenterSteadyLayoutPlain)->UseManualTime()->Iterations(kPassesPerRun);

void BM_ControlCenterSteadyLayoutTweak(benchmark::State& state)
{
    layoutPasses(state, Tweak::Loaded, "controlCenter", Pass::Steady);
}
BENCHMARK(BM_ControlCenterSteadyLayoutTweak)->UseManualTime()->Iterations(kPassesPerRun);

} // namespace

LUMIQA_RATIO(layout_pass_tweak_vs_plain, "BM_LayoutPassTweak", "BM_LayoutPassPlain");
LUMIQA_RATIO(layout_pass_recording_vs_tweak, "BM_LayoutPassTweakRecording", "BM_LayoutPassTweak");
LUMIQA_RATIO(layout_pass_tweak_vs_plain_cover_sheet, "BM_CoverSheetLayoutPassTweak", "BM_CoverSheetLayoutPassPlain");
LUMIQA_RATIO(
    layout_pass_tweak_vs_plain_control_center, "BM_ControlCenterLayoutPassTweak", "BM_ControlCenterLayoutPassPlain");
LUMIQA_RATIO(steady_layout_tweak_vs_plain, "BM_SteadyLayoutTweak", "BM_SteadyLayoutPlain");
LUMIQA_RATIO(
    steady_layout_tweak_vs_plain_cover_sheet, "BM_CoverSheetSteadyLayoutTweak", "BM_CoverSheetSteadyLayoutPlain");
LUMIQA_RATIO(steady_layout_tweak_vs_plain_control_center, "BM_ControlCenterSteadyLayoutTweak",
    "BM_ControlCenterSteadyLayoutPlain");
