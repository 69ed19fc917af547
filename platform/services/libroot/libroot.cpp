#include "platform/services/libroot/libroot.h"

#include <algorithm>
#include <cctype>
#include <cstring>
#include <fstream>
#include <string>
#include <string_view>

namespace {

constexpr std::string_view kJailbreakRoot = "/var/jb";
constexpr std::size_t kDevicePathMax = 1024; // bytes, the terminating NUL included

// Copies `result` into `buffer` when it fits; NULL otherwise.
char* written(const std::string& result, char* buffer)
{
    if (result.size() >= kDevicePathMax)
        return nullptr;
    std::memcpy(buffer, result.c_str(), result.size() + 1);
    return buffer;
}

// The host's boot session, which every process on the device shares, as the device writes
// UUIDs; zeros when the host does not say.
std::string bootUUID()
{
    std::string text;
    std::getline(std::ifstream("/proc/sys/kernel/random/boot_id"), text);
    if (text.size() != 36)
        return "00000000-0000-0000-0000-000000000000";
    std::transform(text.begin(), text.end(), text.begin(), [](unsigned char c) { return std::toupper(c); });
    return text;
}

} // namespace

extern "C" {

const char* libroot_get_root_prefix() { return ""; }

const char* libroot_get_jbroot_prefix() { return kJailbreakRoot.data(); }

const char* libroot_get_boot_uuid()
{
    static const std::string uuid = bootUUID();
    return uuid.c_str();
}

char* libroot_jbrootpath(const char* path, char* resolvedPath)
{
    if (!path || !resolvedPath)
        return nullptr;
    const std::string_view given(path);
    return written(
        given.starts_with('/') ? std::string(kJailbreakRoot).append(given) : std::string(given), resolvedPath);
}

char* libroot_rootfspath(const char* path, char* resolvedPath)
{
    if (!path || !resolvedPath)
        return nullptr;
    std::string_view given(path);
    if (given.starts_with(kJailbreakRoot)) {
        const std::string_view rest = given.substr(kJailbreakRoot.size());
        if (rest.empty())
            return written("/", resolvedPath);
        if (rest.starts_with('/'))
            given = rest;
    }
    return written(std::string(given), resolvedPath);
}

} // extern "C"
