#include "prefs/bundle/JailbreakRoot.h"

#include "platform/foundation/DeviceRoot.h"
#include "platform/foundation/NSLog.h"
#include "platform/foundation/NSString.h"

#include <dlfcn.h>

#include <array>
#include <string>

namespace lumiqa {

namespace {

using JailbreakRootPathFn = char* (*)(const char*, char*);

// The bundle's run path on the device is the jailbreak's library folder, where libroot sits.
constexpr const char* kLibrootPath = "/var/jb/usr/lib/libroot.dylib";
constexpr std::size_t kDevicePathMax = 1024;

// libroot's mapping function, bound once for the life of the process; none when missing.
JailbreakRootPathFn boundMapping()
{
    static const JailbreakRootPathFn mapping = [] {
        void* library = dlopen(device::resolve(kLibrootPath).c_str(), RTLD_NOW | RTLD_LOCAL);
        auto* found = library ? reinterpret_cast<JailbreakRootPathFn>(dlsym(library, "libroot_jbrootpath")) : nullptr;
        if (!found)
            NSLog("LumiqaPreferences: libroot_jbrootpath is not available; mapping under /var/jb");
        return found;
    }();
    return mapping;
}

} // namespace

id jailbreakRootPath(std::string_view path)
{
    const std::string given(path);
    if (JailbreakRootPathFn mapping = boundMapping()) {
        std::array<char, kDevicePathMax> buffer {};
        const char* mapped = mapping(given.c_str(), buffer.data());
        return mapped ? NSStr(mapped) : nullptr;
    }
    return NSStr(given.starts_with('/') ? "/var/jb" + given : given);
}

} // namespace lumiqa
