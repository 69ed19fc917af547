// The Settings app's list of installed panes: the input is one PreferenceLoader entry plist,
// beside bundles of every shape (a usable one, one whose folder links to itself, one whose
// executable is a FIFO, one linked out of the device root, one without an executable). Any
// bytes give at most one entry, with a label and a bundle that is a plain name in the bundles
// folder, or none with one log line; nothing may hang, throw or stop the process.
#include "tests/fuzz/FuzzFiles.h"

#include "hosts/settings/PreferenceLoaderEntries.h"
#include "platform/foundation/DeviceRoot.h"
#include "platform/foundation/SystemLog.h"

#include <sys/stat.h>

namespace {

constexpr const char* kInfo = "{ CFBundleExecutable = Pane; }";

std::filesystem::path bundleFolder(const char* name)
{
    return device::resolve(std::string(kPreferenceBundlesFolder) + "/" + name + ".bundle");
}

std::filesystem::path stageBundles()
{
    device::setRoot(fuzz::scratchFolder() / "loader-root");
    fuzz::writeFile(bundleFolder("Usable") / "Info.plist", kInfo);
    fuzz::writeFile(bundleFolder("Usable") / "Pane", "not a library");
    fuzz::writeFile(bundleFolder("Fifo") / "Info.plist", kInfo);
    fuzz::check(::mkfifo((bundleFolder("Fifo") / "Pane").c_str(), 0644) == 0, "cannot make a FIFO");
    fuzz::writeFile(bundleFolder("Bare") / "Info.plist", kInfo);
    std::filesystem::create_symlink("Loop.bundle", bundleFolder("Loop"));
    const std::filesystem::path outside = fuzz::scratchFolder() / "outside.bundle";
    fuzz::writeFile(outside / "Info.plist", kInfo);
    fuzz::writeFile(outside / "Pane", "not a library");
    std::filesystem::create_symlink(outside, bundleFolder("Out"));
    return device::resolve(kPreferenceLoaderFolder);
}

// One log line for an entry left out; otherwise the entry of the usable bundle.
void checkEntries()
{
    const std::vector<PreferenceLoaderEntry> found = readPreferenceLoaderEntries();
    fuzz::check(found.size() <= 1, "one plist gave several entries");
    if (found.empty()) {
        fuzz::check(device::systemLogLines().size() == 1, "an entry was left out without one log line");
        return;
    }
    const PreferenceLoaderEntry& entry = found.front();
    fuzz::check(!entry.label.empty(), "an entry without a label");
    fuzz::check(entry.bundlePath == std::string(kPreferenceBundlesFolder) + "/Usable.bundle",
        "an entry names a bundle that cannot be loaded");
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    static const std::filesystem::path entries = stageBundles();
    fuzz::writeFile(entries / "Fuzzed.plist", fuzz::bytesOf(data, size));
    device::clearSystemLogForTesting();
    checkEntries();
    // Cleared again before the input ends: lines kept past it would look to libFuzzer like a
    // leak, and it would check the whole heap after every input that logged.
    device::clearSystemLogForTesting();
    return 0;
}
