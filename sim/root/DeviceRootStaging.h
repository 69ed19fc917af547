#pragma once
#include <filesystem>

namespace sim {

// Copies the device root the build staged into `destination`, which must not exist yet or be
// an empty folder. Settings and run-time state of the staged root (its Preferences folder and
// var/run) are not copied, so the new root is fresh.
void stageDeviceRoot(const std::filesystem::path& destination);

// The root every command uses when none is given.
std::filesystem::path defaultDeviceRoot();

} // namespace sim
