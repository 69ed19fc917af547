#pragma once
// The scene a host process shows: the surfaces its registered builder makes, each moved into
// a window of its own that is named after the surface (the window layer's name), and the
// layout passes over the process's windows.
//
// A SceneHost owns its windows (and through them the surfaces) until it goes; the process
// makes one after boot, so that the tweak's replaced methods see the window moves.
#include "platform/runtime/Ref.h"
#include "platform/runtime/Send.h"

#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

namespace sim {

// A surface asked for by name that the scene does not have.
struct UnknownSurfaceError : std::runtime_error {
    using std::runtime_error::runtime_error;
};

class SceneHost {
public:
    SceneHost() = default;
    // Dismisses what the scene's controllers still present: a presented controller and the
    // window that shows it hold each other until then, so the scene ends as the app's would.
    ~SceneHost();
    SceneHost(const SceneHost&) = delete;
    SceneHost& operator=(const SceneHost&) = delete;

    // Builds the scene of `bundleIdentifier` (a host without one shows nothing) and moves each
    // surface — only the one named `onlySurface`, when given — into its window, which is then
    // made key and visible. Throws UnknownSurfaceError for a name the scene lacks, listing
    // the names it has. Shows at most once.
    void show(const std::string& bundleIdentifier, const std::optional<std::string>& onlySurface);

    // Throws UnknownSurfaceError, as show() would, when the scene of `bundleIdentifier` is known
    // (from its registration) to lack `surface`; without building anything, so before boot.
    static void checkSurfaceName(const std::string& bundleIdentifier, const std::string& surface);

    // One layout pass over each window of the process, in the order they were made: the
    // scene's and those its controllers opened (a presented controller's window).
    void runLayoutPass() const;

    const std::vector<Ref<Object>>& windows() const { return m_windows; }

private:
    void addWindowFor(const std::string& surfaceName, id content);

    std::vector<Ref<Object>> m_windows;
    bool m_shown { false };
};

} // namespace sim
