/*
 * Turns the plists that describe installed preference panes into a sorted list of plain string
 * records for the root list. Each file passes through one check after another, and the first check
 * to fail drops that file alone, with the reason logged. The records hold copies of the strings,
 * so nothing in the result depends on the parsed plists once they are released. No state is kept
 * between calls: each call reads the disk again.
 */
#include "hosts/settings/PreferenceLoaderEntries.h"

#include "platform/foundation/DeviceFile.h"
#include "platform/foundation/DeviceRoot.h"
#include "platform/foundation/PropertyList.h"
#include "platform/foundation/SystemLog.h"

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <optional>
#include <system_error>

namespace {

// A missing key and a value that is not a string both give an empty string, so callers need test
// only for emptiness. The node still belongs to `dictionary`, but libplist allocates the text it
// hands out, which is why that is freed here after copying.
std::string textEntry(plist_t dictionary, const char* key)
{
    plist_t node = plist_dict_get_item(dictionary, key);
    if (!node || plist_get_node_type(node) != PLIST_STRING)
        return {};
    char* text = nullptr;
    plist_get_string_val(node, &text);
    std::string value = text ? text : "";
    std::free(text);
    return value;
}

std::optional<PreferenceLoaderEntry> entryFrom(const std::filesystem::path& file)
{
    const std::string name = file.filename().string();
    const auto refuse = [&](const std::string& why) -> std::optional<PreferenceLoaderEntry> {
        device::systemLog("Settings: the pane entry " + name + " is left out: " + why);
        return std::nullopt;
    };
    std::string error;
    device::PlistPtr list = device::readDevicePropertyList(file, &error);
    if (!list)
        return refuse(error.empty() ? "it does not read as a property list" : error);
    plist_t entry = plist_get_node_type(list.get()) == PLIST_DICT ? plist_dict_get_item(list.get(), "entry") : nullptr;
    if (!entry || plist_get_node_type(entry) != PLIST_DICT)
        return refuse("it has no \"entry\" dictionary");
    PreferenceLoaderEntry made { textEntry(entry, "label"), {}, textEntry(entry, "detail"), textEntry(entry, "icon") };
    const std::string bundle = textEntry(entry, "bundle");
    if (made.label.empty())
        return refuse("its entry has no label");
    // The name becomes a single component of a device path. "Foo" gives
    // /var/jb/Library/PreferenceBundles/Foo.bundle, while a name with a slash, such as "../Foo",
    // could point outside that folder and is refused.
    if (bundle.empty() || bundle.find('/') != std::string::npos || bundle == "." || bundle == "..")
        return refuse("its entry names no bundle (a name in " + std::string(kPreferenceBundlesFolder) + ")");
    made.bundlePath = std::string(kPreferenceBundlesFolder) + "/" + bundle + ".bundle";
    if (std::string why; !device::DeviceFile::isFolder(device::resolve(made.bundlePath), &why))
        return refuse(why.empty() ? "there is no bundle " + made.bundlePath : made.bundlePath + ": " + why);
    std::string infoError;
    device::PlistPtr info
        = device::readDevicePropertyList(device::resolve(made.bundlePath + "/Info.plist"), &infoError);
    const std::string executable
        = info && plist_get_node_type(info.get()) == PLIST_DICT ? textEntry(info.get(), "CFBundleExecutable") : "";
    if (executable.empty() || executable.find('/') != std::string::npos || executable == "." || executable == "..")
        return refuse("the bundle " + made.bundlePath + " has no executable");
    // The executable is only opened here, to learn whether it can be; its code is loaded later,
    // when the pane is opened.
    if (const device::DeviceFile binary = device::DeviceFile::open(device::resolve(made.bundlePath + "/" + executable));
        !binary.isOpen())
        return refuse(
            "the bundle " + made.bundlePath + " has no executable (" + executable + ": " + binary.reason() + ")");
    return made;
}

} // namespace

std::vector<PreferenceLoaderEntry> readPreferenceLoaderEntries()
{
    std::vector<PreferenceLoaderEntry> entries;
    const auto folder = device::resolve(kPreferenceLoaderFolder);
    if (std::string why; !device::DeviceFile::isFolder(folder, &why)) {
        // An empty `why` is taken as plain absence of the folder, the normal state when no pane is
        // installed, so nothing is logged for it.
        if (!why.empty())
            device::systemLog(
                "Settings: the pane entries are left out: " + std::string(kPreferenceLoaderFolder) + ": " + why);
        return entries;
    }
    std::error_code error;
    std::filesystem::directory_iterator item(folder, error);
    for (; !error && item != std::filesystem::directory_iterator(); item.increment(error)) {
        if (item->path().extension() != ".plist")
            continue;
        if (auto entry = entryFrom(item->path()))
            entries.push_back(std::move(*entry));
    }
    // An error ends the loop, but the entries gathered before it are still sorted and returned.
    if (error)
        device::systemLog("Settings: listing the pane entries stopped early: " + error.message());
    // Directory iteration has no defined order, so the rows need sorting. The comparison goes by
    // character code: "Zebra" comes before "apple".
    std::sort(entries.begin(), entries.end(), [](const auto& a, const auto& b) { return a.label < b.label; });
    return entries;
}
