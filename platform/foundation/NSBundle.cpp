#include "platform/foundation/NSBundle.h"

#include "platform/foundation/DeviceFile.h"
#include "platform/foundation/DeviceRoot.h"
#include "platform/foundation/NSDictionary.h"
#include "platform/foundation/NSString.h"
#include "platform/foundation/PropertyList.h"
#include "platform/foundation/PropertyListObjects.h"
#include "platform/foundation/SystemLog.h"
#include "platform/runtime/ClassTable.h"

#include <dlfcn.h>

#include <filesystem>
#include <map>
#include <set>

namespace {

struct BundleObject : Object {
    std::string path; // device path, without a trailing slash
    Ref<Object> info;
    bool loaded { false };
    bool refused { false }; // its executable could not be loaded, which was logged once
};

BundleObject* asBundle(id object) { return static_cast<BundleObject*>(object); }

struct Bundles {
    std::map<std::string, Ref<Object>> byPath;
    Ref<Object> main;
    std::vector<std::string> loadedPaths;
    std::set<std::string> refusedPaths; // folders that are no bundle, each logged once
};

Bundles& bundles()
{
    // Never deleted, so static destruction at exit does not release bundles that other code may
    // still be using.
    static Bundles* kept = new Bundles; // bundles live for the life of the process
    return *kept;
}

std::string normalised(std::string_view path)
{
    std::string text(path);
    // "/A/B/" and "/A/B//" both become "/A/B" and so share one table entry. The size test leaves
    // the root "/" alone.
    while (text.size() > 1 && text.back() == '/')
        text.pop_back();
    return text;
}

Ref<Object> readInfo(const std::string& bundlePath)
{
    std::string error;
    device::PlistPtr plist = device::readDevicePropertyList(device::resolve(bundlePath + "/Info.plist"), &error);
    id info = plist ? objectFromPlist(plist.get()) : nullptr;
    return Ref<Object>(isNSDictionary(info) ? info : NSMutableDictionaryNew());
}

// The result carries its creation reference, which callers take over with adopt.
id makeBundle(const std::string& path, Ref<Object> info)
{
    auto* bundle = static_cast<BundleObject*>(class_createInstance(NSBundleClass()));
    bundle->path = path;
    bundle->info = std::move(info);
    return bundle;
}

id infoValue(id self, const char* key)
{
    return send<id(id)>(asBundle(self)->info.get(), SEL_("objectForKey:"), NSStr(key));
}

id mainBundle(id, SEL) { return bundles().main.get(); }

id bundleWithPath(id, SEL, id pathObject)
{
    const std::string path = normalised(NSStringView(pathObject));
    std::string why;
    if (path.empty() || !device::DeviceFile::isFolder(device::resolve(path), &why)) {
        if (!why.empty() && bundles().refusedPaths.insert(path).second)
            device::systemLog("NSBundle: no bundle at " + path + ": " + why);
        return nullptr;
    }
    Ref<Object>& slot = bundles().byPath[path];
    if (!slot)
        slot = adopt(makeBundle(path, readInfo(path)));
    return slot.get();
}

id bundleIdentifier(id self, SEL) { return infoValue(self, "CFBundleIdentifier"); }
id bundlePath(id self, SEL) { return NSStr(asBundle(self)->path); }
id infoDictionary(id self, SEL) { return asBundle(self)->info.get(); }
id objectForInfoDictionaryKey(id self, SEL, id key)
{
    return send<id(id)>(asBundle(self)->info.get(), SEL_("objectForKey:"), key);
}

// A file name in the bundle's folder: a path would let Info.plist point anywhere in the root.
bool isPlainFileName(std::string_view name)
{
    return !name.empty() && name != "." && name != ".." && name.find('/') == std::string_view::npos;
}

id executablePath(id self, SEL)
{
    std::string_view executable = NSStringView(infoValue(self, "CFBundleExecutable"));
    if (!isPlainFileName(executable))
        return nullptr;
    return NSStr(asBundle(self)->path + "/" + std::string(executable));
}

id pathForResource(id self, SEL, id name, id type)
{
    std::string file(NSStringView(name));
    if (file.empty() || file.find('/') != std::string::npos)
        return nullptr;
    if (!NSStringView(type).empty())
        file += "." + std::string(NSStringView(type));
    const std::string path = asBundle(self)->path + "/" + file;
    const device::DeviceFile found = device::DeviceFile::open(device::resolve(path));
    if (!found.isOpen() && !found.isAbsent())
        device::systemLog("NSBundle: the resource " + path + ": " + found.reason());
    return found.isOpen() ? NSStr(path) : nullptr;
}

bool load(id self, SEL)
{
    BundleObject* bundle = asBundle(self);
    if (bundle->loaded)
        return true;
    if (bundle->refused)
        return false;
    id executable = executablePath(self, nullptr);
    if (!executable) {
        bundle->refused = true;
        device::systemLog("NSBundle: " + bundle->path + " names no executable (a file name in its folder)");
        return false;
    }
    device::DeviceFile file = device::DeviceFile::open(device::resolve(NSStringView(executable)));
    if (!file.loadLibrary(RTLD_NOW | RTLD_GLOBAL)) {
        bundle->refused = true;
        device::systemLog("NSBundle: cannot load " + bundle->path + ": " + std::string(NSStringView(executable)) + ": "
            + file.reason());
        return false;
    }
    bundle->loaded = true;
    bundles().loadedPaths.push_back(bundle->path);
    return true;
}

bool isLoaded(id self, SEL) { return asBundle(self)->loaded; }

// The loaded bundle whose executable is the image that made the class; the main bundle for a
// class of the app itself or of any other library.
id bundleForClass(id, SEL, Class cls)
{
    const std::string image = class_getImageName(cls);
    std::error_code ignored;
    for (const auto& [path, bundle] : bundles().byPath) {
        // Bundles that are not loaded are passed over, as their code cannot have made the class.
        id executable = asBundle(bundle)->loaded ? executablePath(bundle, nullptr) : nullptr;
        // Compares file identity, not path text, so a symbolic link or another spelling still
        // matches. The overload with an error code returns false for a missing file where the
        // other would throw.
        if (executable && !image.empty()
            && std::filesystem::equivalent(device::resolve(NSStringView(executable)), image, ignored))
            return bundle.get();
    }
    return bundles().main.get();
}

// The class the executable is expected to define, so the bundle is loaded first.
Class principalClass(id self, SEL)
{
    std::string_view name = NSStringView(infoValue(self, "NSPrincipalClass"));
    // The name is tested first, so asking a bundle without this key does not load its code.
    if (name.empty() || !load(self, nullptr))
        return nullptr;
    Class found = objc_getClass(std::string(name).c_str());
    if (!found)
        device::systemLog("NSBundle: " + asBundle(self)->path + " names principal class " + std::string(name)
            + ", which its executable does not define");
    return found;
}

} // namespace

Class NSBundleClass()
{
    static Class cls = defineClass({
        .name = "NSBundle",
        .superclass = objc_getClass("NSObject"),
        .methods = {
            { "bundleIdentifier", bundleIdentifier },
            { "bundlePath", bundlePath },
            { "executablePath", executablePath },
            { "infoDictionary", infoDictionary },
            { "objectForInfoDictionaryKey:", objectForInfoDictionaryKey },
            { "pathForResource:ofType:", pathForResource },
            { "load", load },
            { "isLoaded", isLoaded },
            { "principalClass", principalClass },
        },
        .classMethods = {
            { "mainBundle", mainBundle },
            { "bundleWithPath:", bundleWithPath },
            { "bundleForClass:", bundleForClass },
        },
        .native = nativeLayoutOf<BundleObject>(),
    });
    return cls;
}

void NSBundleSetMainBundle(std::string_view bundleIdentifier, std::string_view executableName)
{
    // The main bundle's dictionary is built in memory from the two names; no Info.plist is read
    // for it.
    Ref<Object> info = NSMutableDictionaryNew();
    // Leaving the key out makes bundleIdentifier answer nil instead of an empty string.
    if (!bundleIdentifier.empty())
        send<void(id, id)>(info, SEL_("setObject:forKey:"), NSStr(bundleIdentifier), NSStr("CFBundleIdentifier"));
    send<void(id, id)>(info, SEL_("setObject:forKey:"), NSStr(executableName), NSStr("CFBundleExecutable"));
    // An executable named "Demo" gives the path "/Applications/Demo.app", and executablePath then
    // gives "/Applications/Demo.app/Demo".
    Ref<Object> bundle = adopt(makeBundle("/Applications/" + std::string(executableName) + ".app", info));
    asBundle(bundle)->loaded = true; // the app's own code is running
    bundles().main = bundle;
}

std::vector<std::string> NSBundleLoadedPaths() { return bundles().loadedPaths; }
