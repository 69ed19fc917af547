#include "sim/process/HostProcess.h"

#include "sim/dump/EffectsDump.h"
#include "sim/dump/TreeDump.h"
#include "sim/render/WindowPngs.h"

#include "hosts/HostClasses.h"

#include "platform/foundation/DeviceRoot.h"
#include "platform/foundation/NSBundle.h"
#include "platform/foundation/RunLoop.h"
#include "platform/foundation/SystemLog.h"
#include "platform/runtime/Object.h"
#include "platform/substrate/Substrate.h"
#include "platform/substrate/TweakLoader.h"
#include "platform/toolkit/LayoutPass.h"

#include <map>

namespace sim {

HostProcess::HostProcess(std::filesystem::path deviceRoot, std::string bundleIdentifier)
    : m_root(std::move(deviceRoot))
    , m_bundleIdentifier(std::move(bundleIdentifier))
{
}

std::string HostProcess::executableNameFor(const std::string& bundleIdentifier)
{
    static const std::map<std::string, std::string> known {
        { "com.apple.springboard", "SpringBoard" },
        { "com.apple.Home.HomeControlService", "HomeControlService" },
        { "com.apple.Preferences", "Preferences" },
        { "com.apple.Spotlight", "Spotlight" },
    };
    if (auto found = known.find(bundleIdentifier); found != known.end())
        return found->second;
    if (bundleIdentifier.empty())
        return "Process";
    return bundleIdentifier.substr(bundleIdentifier.rfind('.') + 1);
}

void HostProcess::boot()
{
    if (!std::filesystem::is_directory(m_root))
        throw std::runtime_error("no device root at " + m_root.string() + " (make one with: lumiqa-sim root init DIR)");
    device::setRoot(m_root);
    AutoreleasePool pool;
    NSBundleSetMainBundle(m_bundleIdentifier, executableNameFor(m_bundleIdentifier));
    // The host's own classes exist before any tweak loads.
    registerHostClasses(m_bundleIdentifier);
    for (const auto& result : device::loadTweaks(m_bundleIdentifier, executableNameFor(m_bundleIdentifier))) {
        const std::string devicePath = "/" + std::filesystem::relative(result.dylib, m_root).generic_string();
        m_tweaks.push_back({ { "path", devicePath }, { "loaded", result.loaded }, { "reason", result.reason } });
    }
}

void HostProcess::showScene(const std::optional<std::string>& onlySurface)
{
    m_scene.show(m_bundleIdentifier, onlySurface);
}

void HostProcess::runLayoutPasses(int passes)
{
    for (int pass = 0; pass < passes; ++pass) {
        m_scene.runLayoutPass();
        runUntilIdle();
    }
}

void HostProcess::runUntilIdle() { device::RunLoop::main().runUntilIdle(); }

nlohmann::json HostProcess::report() const
{
    // The tree first, so that anything its getters log is in the log below.
    AutoreleasePool pool; // the dump's getters answer autoreleased arrays
    nlohmann::json windows = TreeDump().windows(device::allWindows());
    nlohmann::json hooks = nlohmann::json::array();
    for (const HookCall& call : substrateHookCalls()) {
        hooks.push_back(
            { { "class", call.className.empty() ? nlohmann::json(nullptr) : nlohmann::json(call.className) },
                { "selector", call.selector }, { "installed", call.installed } });
    }
    nlohmann::json process {
        { "bundleIdentifier",
            m_bundleIdentifier.empty() ? nlohmann::json(nullptr) : nlohmann::json(m_bundleIdentifier) },
        { "executable", executableNameFor(m_bundleIdentifier) },
        { "log", device::systemLogLines() },
        { "hooks", hooks },
        { "tweaks", m_tweaks },
        { "bundles", NSBundleLoadedPaths() },
        { "effects", effectsJson() },
    };
    return { { "process", process }, { "windows", std::move(windows) } };
}

std::vector<std::filesystem::path> HostProcess::writePngs(const std::filesystem::path& folder) const
{
    ScreenRenderer renderer = ScreenRenderer::forMainScreen(backdropFor(m_bundleIdentifier));
    return writeWindowPngs(folder, device::allWindows(), renderer);
}

} // namespace sim
