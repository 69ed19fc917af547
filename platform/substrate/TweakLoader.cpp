#include "platform/substrate/TweakLoader.h"

#include "platform/foundation/DeviceFile.h"
#include "platform/foundation/DeviceRoot.h"
#include "platform/foundation/PropertyList.h"
#include "platform/foundation/SystemLog.h"

#include <plist/plist.h>

#include <algorithm>
#include <cstdlib>
#include <dlfcn.h>
#include <mutex>
#include <optional>
#include <system_error>

namespace device {

namespace {

constexpr std::string_view kTweakFolder = "/Library/MobileSubstrate/DynamicLibraries";
constexpr std::string_view kDylibSuffix = ".dylib";

// Tweaks are never unloaded: hooks they installed point into their code.
void keepForever(void* handle)
{
    static std::mutex mutex;
    static std::vector<void*> handles;
    std::lock_guard lock(mutex);
    handles.push_back(handle);
}

// The name must be longer than the suffix, so a file called just ".dylib" is not taken.
bool isDylibName(const std::string& name) { return name.size() > kDylibSuffix.size() && name.ends_with(kDylibSuffix); }

// Whether `list` (an array, or absent) holds a string equal to `name`; nullopt when it is
// present but not an array.
std::optional<bool> listNames(plist_t list, std::string_view name)
{
    if (!list)
        return false;
    if (plist_get_node_type(list) != PLIST_ARRAY)
        return std::nullopt;
    // An empty name matches nothing, not even an empty string in the list. This comes after the
    // type check, so a value that is no array is still reported.
    if (name.empty())
        return false;
    for (uint32_t i = 0; i < plist_array_get_size(list); ++i) {
        plist_t item = plist_array_get_item(list, i);
        if (plist_get_node_type(item) != PLIST_STRING)
            continue;
        char* value = nullptr;
        // The library hands out an allocated copy, so it is compared first and then freed on both
        // paths.
        plist_get_string_val(item, &value);
        bool same = value && name == value;
        std::free(value);
        if (same)
            return true;
    }
    return false;
}

// Decides one dylib from its filter; sets `outcome.reason` and returns whether to load it.
// A filter it cannot use is logged.
bool filterSelects(const std::filesystem::path& filterPath, std::string_view bundleIdentifier,
    std::string_view executableName, TweakOutcome& outcome)
{
    auto skip = [&](std::string why) {
        outcome.reason = std::move(why);
        systemLog("TweakLoader: skipped " + outcome.dylib.string() + ": " + outcome.reason);
        return false;
    };
    std::string error;
    PlistPtr root = readDevicePropertyList(filterPath, &error);
    if (!root)
        return skip("unusable filter " + error);
    if (plist_get_node_type(root.get()) != PLIST_DICT)
        return skip("filter " + filterPath.string() + " is not a dictionary");
    plist_t filter = plist_dict_get_item(root.get(), "Filter");
    if (!filter)
        return skip("filter " + filterPath.string() + " has no Filter dictionary");
    if (plist_get_node_type(filter) != PLIST_DICT)
        return skip("filter " + filterPath.string() + ": Filter is not a dictionary");

    std::optional<bool> bundles = listNames(plist_dict_get_item(filter, "Bundles"), bundleIdentifier);
    if (!bundles)
        return skip("filter " + filterPath.string() + ": Filter.Bundles is not an array");
    std::optional<bool> executables = listNames(plist_dict_get_item(filter, "Executables"), executableName);
    if (!executables)
        return skip("filter " + filterPath.string() + ": Filter.Executables is not an array");

    if (*bundles)
        outcome.reason = "filter lists bundle " + std::string(bundleIdentifier);
    else if (*executables)
        outcome.reason = "filter lists executable " + std::string(executableName);
    else
        outcome.reason = "filter does not select this process";
    return *bundles || *executables;
}

} // namespace

std::vector<TweakOutcome> loadTweaks(std::string_view bundleIdentifier, std::string_view executableName)
{
    const std::filesystem::path folder = resolve(kTweakFolder);
    std::vector<std::filesystem::path> dylibs;
    std::error_code ec;
    if (std::string why; !DeviceFile::isFolder(folder, &why)) {
        if (!why.empty())
            systemLog("TweakLoader: cannot look at " + folder.string() + ": " + why);
        return {};
    }
    std::filesystem::directory_iterator it(folder, ec);
    if (ec) {
        systemLog("TweakLoader: cannot list " + folder.string() + ": " + ec.message());
        return {};
    }
    for (; it != std::filesystem::directory_iterator(); it.increment(ec)) {
        if (isDylibName(it->path().filename().string()))
            dylibs.push_back(it->path());
    }
    if (ec)
        systemLog("TweakLoader: listing " + folder.string() + " stopped early: " + ec.message());
    // Byte-wise, as the names are compared as plain bytes (char_traits<char> compares unsigned).
    std::sort(dylibs.begin(), dylibs.end(),
        [](const auto& a, const auto& b) { return a.filename().string() < b.filename().string(); });

    std::vector<TweakOutcome> report;
    for (const auto& dylib : dylibs) {
        TweakOutcome& outcome = report.emplace_back();
        outcome.dylib = dylib;
        std::filesystem::path filter = dylib;
        filter.replace_extension(".plist");
        if (!filterSelects(filter, bundleIdentifier, executableName, outcome))
            continue;
        DeviceFile file = DeviceFile::open(dylib);
        void* handle = file.loadLibrary(RTLD_NOW | RTLD_GLOBAL);
        if (!handle) {
            outcome.reason = file.isOpen() ? "dlopen failed: " + file.reason() : file.reason();
            systemLog("TweakLoader: skipped " + dylib.string() + ": " + outcome.reason);
            continue;
        }
        keepForever(handle);
        outcome.loaded = true;
    }
    return report;
}

} // namespace device
