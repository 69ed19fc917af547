/*
 * Represents device folders as bundle objects: it reads their Info.plist, finds resource files and
 * loads their executables with dlopen. One process-wide table keeps the bundles made by path, the
 * main bundle and the order of loads. bundleWithPath: fills the table on first request and hands
 * out the same object afterwards. The host has to call NSBundleSetMainBundle before mainBundle, or
 * the fallback in bundleForClass:, has a bundle to give. principalClass goes through load, since
 * the class it looks up is expected to come from the bundle's executable.
 */
#include "platform/foundation/NSBundle.h"

#include "platform/foundation/DeviceRoot.h"
#include "platform/foundation/NSDictionary.h"
#include "platform/foundation/NSString.h"
#include "platform/foundation/PropertyList.h"
#include "platform/foundation/PropertyListObjects.h"
#include "platform/foundation/SystemLog.h"

#include <dlfcn.h>

#include <filesystem>
#include <map>

namespace {

struct BundleObject : Object {
    std::string path; // device path, without a trailing slash
    // A dictionary even when no Info.plist could be read, so lookups need no separate check.
    Ref<Object> info;
    bool loaded { false };
};

BundleObject* asBundle(id object) { return static_cast<BundleObject*>(object); }

struct Bundles {
    // Keyed by the path as normalised returns it.
    std::map<std::string, Ref<Object>> byPath;
    Ref<Object> main;
    std::vector<std::string> loadedPaths;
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
    device::PlistPtr plist = device::readPropertyListFile(device::resolve(bundlePath + "/Info.plist"), &error);
    // A file that cannot be read, or whose top level is not a dictionary, gives an empty
    // dictionary instead of a failure.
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
    // Checked before the table is touched, because operator[] below would otherwise leave an empty
    // entry for each failed path. The check runs on every call, so a folder that has since gone
    // yields nil even if its bundle is in the table.
    if (path.empty() || !std::filesystem::is_directory(device::resolve(path)))
        return nullptr;
    // The reference to the map element lets the new bundle be stored straight into its slot.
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

// Only composes the path; whether the file exists shows when load opens it.
id executablePath(id self, SEL)
{
    std::string_view executable = NSStringView(infoValue(self, "CFBundleExecutable"));
    if (executable.empty())
        return nullptr;
    return NSStr(asBundle(self)->path + "/" + std::string(executable));
}

id pathForResource(id self, SEL, id name, id type)
{
    std::string file(NSStringView(name));
    // A name with a slash is refused, not looked up in a subfolder.
    if (file.empty() || file.find('/') != std::string::npos)
        return nullptr;
    // "icon" with type "png" becomes "icon.png"; an empty type leaves the name as given.
    if (!NSStringView(type).empty())
        file += "." + std::string(NSStringView(type));
    const std::string path = asBundle(self)->path + "/" + file;
    return std::filesystem::is_regular_file(device::resolve(path)) ? NSStr(path) : nullptr;
}

bool load(id self, SEL)
{
    BundleObject* bundle = asBundle(self);
    // A repeated call does not open the file again, so a path enters the loaded list once per
    // bundle.
    if (bundle->loaded)
        return true;
    id executable = executablePath(self, nullptr);
    if (!executable) {
        device::systemLog("NSBundle: " + bundle->path + " names no executable");
        return false;
    }
    const std::string file = device::resolve(NSStringView(executable)).string();
    // RTLD_NOW makes an unresolved function fail here and not at its first call, and RTLD_GLOBAL
    // offers the symbols to libraries loaded afterwards.
    if (!dlopen(file.c_str(), RTLD_NOW | RTLD_GLOBAL)) {
        device::systemLog("NSBundle: cannot load " + bundle->path + ": " + dlerror());
        return false;
    }
    // Set only after dlopen succeeds, so a failed load can be tried again.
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
    static Class cls = [] {
        Class made = objc_allocateNativeClassPair<BundleObject>(objc_getClass("NSObject"), "NSBundle");
        // Class messages are added to the metaclass, instance messages to the class itself.
        class_addMethod(object_getClass(made), sel("mainBundle"), mainBundle);
        class_addMethod(object_getClass(made), sel("bundleWithPath:"), bundleWithPath);
        class_addMethod(object_getClass(made), sel("bundleForClass:"), bundleForClass);
        class_addMethod(made, sel("bundleIdentifier"), bundleIdentifier);
        class_addMethod(made, sel("bundlePath"), bundlePath);
        class_addMethod(made, sel("executablePath"), executablePath);
        class_addMethod(made, sel("infoDictionary"), infoDictionary);
        class_addMethod(made, sel("objectForInfoDictionaryKey:"), objectForInfoDictionaryKey);
        class_addMethod(made, sel("pathForResource:ofType:"), pathForResource);
        class_addMethod(made, sel("load"), load);
        class_addMethod(made, sel("isLoaded"), isLoaded);
        class_addMethod(made, sel("principalClass"), principalClass);
        objc_registerClassPair(made);
        return made;
    }();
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
