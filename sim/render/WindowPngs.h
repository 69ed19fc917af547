#pragma once
// The PNG screens of a host process: one image per window, named after the surface it shows
// (the window layer's name), written into a folder. The window of a presented controller (an
// alert, a sheet) is drawn over the window of the controller that presents it, as the screen
// shows the two together.
#include "sim/render/ScreenRenderer.h"

#include "platform/runtime/Send.h"

#include <filesystem>
#include <string>
#include <vector>

namespace sim {

// The file name for a surface: its name with every character but letters, digits, '-', '_'
// and '.' replaced by '_' (so a name can never leave the folder), "window-N" for a window with
// no name (N its place, from 1), and "-2", "-3"... after a name already used; then ".png".
std::string pngNameFor(const std::string& surfaceName, size_t place, std::vector<std::string>& used);

// The windows the screen shows when `window` is on top: the windows of the controllers that
// present its root controller, lowest first, then the window itself, then the keyboard's
// window (UIRemoteKeyboardWindow) while it is visible.
std::vector<id> windowsShownWith(id window);

// Renders each window and writes it into `folder` (made when missing). Answers the files
// written, in window order; throws std::runtime_error naming the folder or file that could not
// be written.
std::vector<std::filesystem::path> writeWindowPngs(
    const std::filesystem::path& folder, const std::vector<id>& windows, ScreenRenderer& renderer);

} // namespace sim
