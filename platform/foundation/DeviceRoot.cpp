#include "platform/foundation/DeviceRoot.h"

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
    while (!devicePath.empty() && devicePath.front() == '/')
        devicePath.remove_prefix(1);
    return rootSlot() / std::filesystem::path(devicePath);
}

} // namespace device
