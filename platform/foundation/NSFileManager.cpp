#include "platform/foundation/NSFileManager.h"

#include "platform/foundation/DeviceRoot.h"
#include "platform/foundation/NSString.h"
#include "platform/runtime/ClassTable.h"

#include <filesystem>

namespace {

id defaultManager(id, SEL)
{
    static id manager = class_createInstance(NSFileManagerClass()); // kept for the process
    return manager;
}

bool fileExistsAtPathIsDirectory(id, SEL, id path, bool* isDirectory)
{
    std::string_view devicePath = NSStringView(path);
    if (devicePath.empty())
        return false;
    std::error_code error;
    // The error_code form reports failure through the status instead of throwing, and a path that
    // cannot be examined then counts as absent.
    const std::filesystem::file_status status = std::filesystem::status(device::resolve(devicePath), error);
    if (!std::filesystem::exists(status))
        return false;
    // Written only for a path that exists, so callers must set their own starting value.
    if (isDirectory)
        *isDirectory = std::filesystem::is_directory(status);
    return true;
}

bool fileExistsAtPath(id self, SEL, id path) { return fileExistsAtPathIsDirectory(self, nullptr, path, nullptr); }

} // namespace

Class NSFileManagerClass()
{
    static Class cls = defineClass({
        .name = "NSFileManager",
        .superclass = objc_getClass("NSObject"),
        .methods = {
            { "fileExistsAtPath:", fileExistsAtPath },
            { "fileExistsAtPath:isDirectory:", fileExistsAtPathIsDirectory },
        },
        .classMethods = {
            { "defaultManager", defaultManager },
        },
    });
    return cls;
}
