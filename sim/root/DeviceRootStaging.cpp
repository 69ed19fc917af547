/*
 * Makes a new device root by copying the build's staged tree, leaving out what a running device
 * has written there. Both the source and the destination are checked before anything is created,
 * so a refused call leaves the disk unchanged.
 */
#include "sim/root/DeviceRootStaging.h"

#include <stdexcept>

namespace fs = std::filesystem;

namespace sim {

namespace {

// Paths, relative to the root, whose contents belong to a running device and not to the image.
bool isDeviceState(const fs::path& relative)
{
    const std::string text = relative.generic_string();
    // The closing slashes limit the match to what lies inside: the folders "var/run" and
    // "var/mobile/Library/Preferences" do not match and are themselves copied, empty.
    return text.starts_with("var/mobile/Library/Preferences/") || text.starts_with("var/run/");
}

} // namespace

fs::path defaultDeviceRoot() { return LUMIQA_DEFAULT_ROOT; }

void stageDeviceRoot(const fs::path& destination)
{
    const fs::path source = defaultDeviceRoot();
    if (!fs::is_directory(source / "Library/MobileSubstrate/DynamicLibraries"))
        throw std::runtime_error("the build has not staged a device root at " + source.string() + " (run make)");
    if (fs::exists(destination) && (!fs::is_directory(destination) || !fs::is_empty(destination)))
        throw std::runtime_error(destination.string() + " already exists and is not an empty folder");

    fs::create_directories(destination);
    for (auto it = fs::recursive_directory_iterator(source); it != fs::recursive_directory_iterator(); ++it) {
        const fs::path relative = fs::relative(it->path(), source);
        if (isDeviceState(relative)) {
            // Keeps the walk out of a skipped folder, whose entries would each be rejected anyway.
            if (it->is_directory())
                it.disable_recursion_pending();
            continue;
        }
        const fs::path target = destination / relative;
        if (it->is_directory())
            fs::create_directories(target);
        else
            fs::copy_file(it->path(), target, fs::copy_options::overwrite_existing);
    }
    // Needed where the staged root has no such folder; otherwise the walk has already made it.
    fs::create_directories(destination / "var/mobile/Library/Preferences");
}

} // namespace sim
