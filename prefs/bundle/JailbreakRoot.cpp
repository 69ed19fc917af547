#include "prefs/bundle/JailbreakRoot.h"

#include "platform/foundation/DeviceFile.h"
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

// libroot's mapping function from the library at the device path `libraryPath`; none (and
// one log line, so that the fallback to /var/jb is not silent) when the library or the
// function is missing.
JailbreakRootPathFn bindMapping(const char* libraryPath)
{
    device::DeviceFile file = device::DeviceFile::open(device::resolve(libraryPath));
    void* library = file.loadLibrary(RTLD_NOW | RTLD_LOCAL);
    auto* found = library ? reinterpret_cast<JailbreakRootPathFn>(dlsym(library, "libroot_jbrootpath")) : nullptr;
    if (!found)
        NSLog("LumiqaPreferences: libroot_jbrootpath is not available (%s); mapping under /var/jb",
            library ? "the library does not define it" : file.reason().c_str());
    return found;
}

id mapped(JailbreakRootPathFn mapping, std::string_view path)
{
    const std::string given(path);
    if (mapping) {
        std::array<char, kDevicePathMax> buffer {};
        const char* result = mapping(given.c_str(), buffer.data());
        return result ? NSStr(result) : nullptr;
    }
    return NSStr(given.starts_with('/') ? "/var/jb" + given : given);
}

} // namespace

id jailbreakRootPath(std::string_view path)
{
    // Bound once for the life of the process.
    static const JailbreakRootPathFn mapping = bindMapping(kLibrootPath);
    return mapped(mapping, path);
}

id jailbreakRootPathWithLibrootForTesting(const char* libraryPath, std::string_view path)
{
    return mapped(bindMapping(libraryPath), path);
}

} // namespace lumiqa
