#include "platform/foundation/DeviceRoot.h"

#include <vector>

namespace device {

namespace {
std::filesystem::path& rootSlot()
{
    static std::filesystem::path root;
    return root;
}
} // namespace

void setRoot(std::filesystem::path root) { rootSlot() = std::move(root); }

const std::filesystem::path& root() { return rootSlot(); }

std::filesystem::path resolve(std::string_view devicePath)
{
    // As the device's own "/" has no parent, ".." there stays there: no device path names a
    // file outside the root, whatever it holds.
    std::vector<std::string_view> parts;
    const bool folder = !devicePath.empty() && devicePath.back() == '/';
    while (!devicePath.empty()) {
        const std::size_t slash = devicePath.find('/');
        const std::string_view part = devicePath.substr(0, slash);
        devicePath.remove_prefix(slash == std::string_view::npos ? devicePath.size() : slash + 1);
        if (part == "..") {
            if (!parts.empty())
                parts.pop_back();
        } else if (!part.empty() && part != ".") {
            parts.push_back(part);
        }
    }
    if (parts.empty())
        return rootSlot() / ""; // the device's "/", as a folder
    std::filesystem::path path = rootSlot();
    for (std::string_view part : parts)
        path /= std::filesystem::path(part);
    if (folder)
        path += "/";
    return path;
}

} // namespace device
