/*
 * Writes one PNG per given window. writeWindowPngs reads the window layer's name, has pngNameFor
 * turn it into a file name, and gives the renderer the stack of windows from windowsShownWith. The
 * list of used names lasts for one writeWindowPngs call, so names are kept unique within that call
 * only.
 */
#include "sim/render/WindowPngs.h"

#include "platform/foundation/NSString.h"
#include "platform/runtime/Object.h"
#include "platform/toolkit/ControllerMessages.h"
#include "platform/toolkit/LayoutPass.h"
#include "platform/toolkit/ViewMessages.h"

#include <algorithm>
#include <stdexcept>

namespace sim {

std::string pngNameFor(const std::string& surfaceName, size_t place, std::vector<std::string>& used)
{
    std::string stem;
    for (const char c : surfaceName) {
        // Judged byte by byte: "a/b c" becomes "a_b_c", and a letter that takes two bytes in UTF-8
        // becomes two underscores.
        const bool kept = (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '-'
            || c == '_' || c == '.';
        stem += kept ? c : '_';
    }
    // Only dots would name the folder itself or its parent.
    if (stem.find_first_not_of('.') == std::string::npos)
        stem = "window-" + std::to_string(place);
    std::string name = stem;
    // With "main" and "main-2" both in used, another surface called "main" becomes "main-3".
    for (int copy = 2; std::find(used.begin(), used.end(), name) != used.end(); ++copy)
        name = stem + "-" + std::to_string(copy);
    used.push_back(name);
    return name + ".png";
}

std::vector<id> windowsShownWith(id window)
{
    std::vector<id> shown { window };
    id presented = rootViewControllerOf(window);
    // Each step goes to a different window, lower down the chain of presenters.
    while (id presenter = presentingViewControllerOf(presented)) {
        id below = windowOf(viewIfLoadedOf(presenter));
        // A presenter in no window, or in one already listed, ends the walk, so a cycle of
        // presenters cannot keep it running.
        if (!below || std::find(shown.begin(), shown.end(), below) != shown.end())
            break;
        // The walk goes downwards, so each find goes in front: {alert}, then {sheet, alert}, then
        // {main, sheet, alert}.
        shown.insert(shown.begin(), below);
        presented = presenter;
    }
    // The keyboard, while it is up, stays in front of whatever the app shows.
    Class keyboardWindow = objc_getClass("UIRemoteKeyboardWindow");
    for (id other : device::allWindows()) {
        if (object_isKindOfClass(other, keyboardWindow) && !isHidden(other)
            && std::find(shown.begin(), shown.end(), other) == shown.end())
            shown.push_back(other);
    }
    return shown;
}

std::vector<std::filesystem::path> writeWindowPngs(
    const std::filesystem::path& folder, const std::vector<id>& windows, ScreenRenderer& renderer)
{
    std::error_code error;
    std::filesystem::create_directories(folder, error);
    if (error || !std::filesystem::is_directory(folder))
        throw std::runtime_error("cannot make the folder " + folder.string() + (error ? ": " + error.message() : ""));
    std::vector<std::filesystem::path> written;
    std::vector<std::string> used;
    for (size_t i = 0; i < windows.size(); ++i) {
        // Drained after each window, so autoreleased objects do not pile up over a long list.
        AutoreleasePool pool;
        const std::string name(NSStringView(send<id()>(layerOf(windows[i]), SEL_("name"))));
        const std::filesystem::path file = folder / pngNameFor(name, i + 1, used);
        renderer.renderPng(windowsShownWith(windows[i]), file);
        written.push_back(file);
    }
    return written;
}

} // namespace sim
