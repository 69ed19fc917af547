/*
 * Puts a registered scene into windows. show() takes the builder from the shared registry, builds
 * the surfaces and gives each chosen one a window that m_windows keeps alive. runLayoutPass() and
 * the destructor go through device::allWindows() instead, so they also reach windows that the
 * scene's controllers opened.
 */
#include "sim/scenes/SceneHost.h"

#include "sim/scenes/SceneRegistry.h"

#include "platform/foundation/Geometry.h"
#include "platform/foundation/NSString.h"
#include "platform/runtime/Object.h"
#include "platform/toolkit/ControllerMessages.h"
#include "platform/toolkit/LayoutPass.h"
#include "platform/toolkit/ViewMessages.h"

#include <algorithm>

namespace sim {

namespace {

bool isKind(id object, const char* className)
{
    // A class the runtime does not know gives null, and the answer is then no.
    Class cls = objc_getClass(className);
    return cls && object_isKindOfClass(object, cls);
}

std::string namesOf(const std::vector<std::string>& surfaces)
{
    std::string names;
    for (const std::string& surface : surfaces)
        names += (names.empty() ? "" : ", ") + surface;
    return names.empty() ? "none" : names;
}

UnknownSurfaceError unknownSurface(
    const std::string& bundleIdentifier, const std::string& surface, const std::vector<std::string>& names)
{
    return UnknownSurfaceError("the scene of " + (bundleIdentifier.empty() ? "(no identifier)" : bundleIdentifier)
        + " has no surface named \"" + surface + "\" (surfaces: " + namesOf(names) + ")");
}

} // namespace

SceneHost::~SceneHost()
{
    AutoreleasePool pool;
    // Gathered first and held by Ref, because a dismissal can let windows and controllers go while
    // the loop below still needs them. m_windows is destroyed only after this body, so the scene's
    // own windows outlast the dismissals.
    std::vector<Ref<Object>> presented;
    for (id window : device::allWindows()) {
        id root = rootViewControllerOf(window);
        if (presentingViewControllerOf(root))
            presented.emplace_back(root);
    }
    for (const Ref<Object>& controller : presented)
        dismissViewController(controller, false, nullptr);
}

void SceneHost::checkSurfaceName(const std::string& bundleIdentifier, const std::string& surface)
{
    const auto names = SceneRegistry::shared().surfaceNames(bundleIdentifier);
    // Without a list of names (nullopt) the check passes and show() decides after building. A host
    // with no scene has an empty list, so every name throws, with "surfaces: none".
    if (names && std::find(names->begin(), names->end(), surface) == names->end())
        throw unknownSurface(bundleIdentifier, surface, *names);
}

void SceneHost::show(const std::string& bundleIdentifier, const std::optional<std::string>& onlySurface)
{
    if (m_shown)
        return;
    // Set before the build, so a call that throws counts too and a later one returns at once.
    m_shown = true;
    AutoreleasePool pool;
    const SceneBuilder builder = SceneRegistry::shared().find(bundleIdentifier);
    const std::vector<Surface> surfaces = builder ? builder() : std::vector<Surface> {};
    if (onlySurface) {
        bool found = false;
        for (const Surface& surface : surfaces)
            found = found || surface.name == *onlySurface;
        // Checked before the first window is made, so an unknown name leaves m_windows empty.
        if (!found) {
            std::vector<std::string> names;
            names.reserve(surfaces.size());
            for (const Surface& surface : surfaces)
                names.push_back(surface.name);
            throw unknownSurface(bundleIdentifier, *onlySurface, names);
        }
    }
    // The builder has made all surfaces even when one is asked for; those not chosen get no
    // window.
    for (const Surface& surface : surfaces) {
        if (!onlySurface || surface.name == *onlySurface)
            addWindowFor(surface.name, surface.content);
    }
}

void SceneHost::addWindowFor(const std::string& surfaceName, id content)
{
    CGRect screen = CGRectMake(0, 0, 390, 844);
    if (Class screenClass = objc_getClass("UIScreen"))
        screen = boundsOf(send<id()>(screenClass, SEL_("mainScreen")));

    // alloc and initWithFrame: give an owned object, and adopt takes over that ownership without a
    // further retain.
    Ref<Object> window
        = adopt(send<id(CGRect)>(send<id()>(objc_getClass("UIWindow"), SEL_("alloc")), SEL_("initWithFrame:"), screen));
    // Named before the content goes in, so code that runs on the move to the window already finds
    // the name.
    send<void(id)>(layerOf(window), SEL_("setName:"), NSStr(surfaceName));
    m_windows.push_back(window);
    // The surface enters the window here, so it and every view below it hear didMoveToWindow.
    if (isKind(content, "UIViewController"))
        setRootViewController(window, content);
    else
        addSubview(window, content);
    // With several surfaces, the last one shown is the last made key.
    makeKeyAndVisible(window);
}

void SceneHost::runLayoutPass() const
{
    AutoreleasePool pool;
    // Held for the pass: a layout that dismisses a controller lets its window go.
    const std::vector<id> listed = device::allWindows();
    const std::vector<Ref<Object>> windows(listed.begin(), listed.end());
    // A window opened during the pass is not in this copy and waits for the next pass.
    for (const Ref<Object>& window : windows)
        device::runLayoutPass(window);
}

} // namespace sim
