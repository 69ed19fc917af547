#include "platform/foundation/SystemVersion.h"

#include "platform/foundation/CollectionMessages.h"
#include "platform/foundation/DeviceRoot.h"
#include "platform/foundation/NSDictionary.h"
#include "platform/foundation/NSString.h"
#include "platform/foundation/PropertyList.h"
#include "platform/foundation/PropertyListObjects.h"
#include "platform/foundation/SystemLog.h"

#include <charconv>
#include <mutex>
#include <optional>
#include <string_view>

namespace device {

namespace {

constexpr const char* kVersionPath = "/System/Library/CoreServices/SystemVersion.plist";

// "16.1.2", "16.1" or "16"; none for anything else.
std::optional<SystemVersion> parse(std::string_view text)
{
    SystemVersion version { std::string(text) };
    long* parts[] = { &version.major, &version.minor, &version.patch };
    size_t count = 0;
    const char* cursor = text.data();
    const char* end = text.data() + text.size();
    while (true) {
        // Refuses a fourth number, an empty part as in "16." or "16..1", and a minus sign, which
        // from_chars would accept.
        if (count == 3 || cursor == end || *cursor < '0' || *cursor > '9')
            return std::nullopt;
        auto [next, error] = std::from_chars(cursor, end, *parts[count++]);
        // A number too large for long ends up here.
        if (error != std::errc())
            return std::nullopt;
        // Parts not reached keep their zero: "16.1" gives major 16, minor 1, patch 0.
        if (next == end)
            return version;
        if (*next != '.')
            return std::nullopt;
        cursor = next + 1;
    }
}

SystemVersion load()
{
    AutoreleasePool pool;
    std::string reason;
    PlistPtr root = readPropertyListFile(resolve(kVersionPath), &reason);
    id contents = root ? objectFromPlist(root.get()) : nullptr;
    if (!isNSDictionary(contents)) {
        systemLog(std::string("SystemVersion: no usable ") + kVersionPath + ", the version reads as 0.0.0" + ": "
            + (reason.empty() ? "it does not hold a dictionary" : reason));
        return {};
    }
    id product = objectForKey(contents, NSStr("ProductVersion"));
    std::optional<SystemVersion> version = parse(NSStringView(product));
    if (!version) {
        systemLog(std::string("SystemVersion: ") + kVersionPath
            + ": ProductVersion is not a version like \"16.1.2\", the version reads as 0.0.0");
        return {};
    }
    return *version;
}

struct Cache {
    std::mutex mutex;
    std::optional<SystemVersion> version;
};

Cache& cache()
{
    static Cache* kept = new Cache; // read by any thread until the process ends
    return *kept;
}

} // namespace

// The lock is held across load, so threads that ask at the same time share one read. The reference
// points into the cache and holds only until reloadSystemVersionForTesting.
const SystemVersion& systemVersion()
{
    std::lock_guard lock(cache().mutex);
    if (!cache().version)
        cache().version = load();
    return *cache().version;
}

void reloadSystemVersionForTesting()
{
    std::lock_guard lock(cache().mutex);
    cache().version.reset();
}

} // namespace device
