// Registers the Foundation classes as the platform library loads, so that they can be found
// by name from the first moment, as on the device.
#include "platform/foundation/NSArray.h"
#include "platform/foundation/NSBundle.h"
#include "platform/foundation/NSCharacterSet.h"
#include "platform/foundation/NSData.h"
#include "platform/foundation/NSDictionary.h"
#include "platform/foundation/NSFileManager.h"
#include "platform/foundation/NSIndexPath.h"
#include "platform/foundation/NSNumber.h"
#include "platform/foundation/NSProcessInfo.h"
#include "platform/foundation/NSSet.h"
#include "platform/foundation/NSString.h"
#include "platform/foundation/NSURL.h"
#include "platform/foundation/NSUserDefaults.h"
#include "platform/foundation/internal/FoundationObjects.h"
#include "platform/runtime/ClassTable.h"

namespace {

// The constructor attribute makes the loader run this while the library loads, without a call from
// the program. The returned classes are dropped because the calls matter for defining them:
// NSArray, for example, has no line here, since NSMutableArrayClass() defines it on the way by
// asking for its superclass.
[[gnu::constructor]] void registerFoundationClasses()
{
    // The fallback for classes that bring no description of their own; NSArray's method table, for
    // one, replaces it. The unary plus turns the lambda into a plain function pointer.
    addMethods(objc_getClass("NSObject"), { { "description", +[](id self, SEL) {
                                                 char text[64];
                                                 // Cuts the text at 63 characters and a NUL, so a
                                                 // very long class name shortens the description
                                                 // instead of overrunning the buffer.
                                                 std::snprintf(text, sizeof text, "<%s: %p>", object_getClassName(self),
                                                     static_cast<void*>(self));
                                                 return NSStr(text);
                                             } } });
    NSStringClass();
    NSNumberClass();
    NSMutableDictionaryClass();
    NSMutableArrayClass();
    NSMutableSetClass();
    NSURLClass();
    NSDataClass();
    NSDateClass();
    NSBundleClass();
    NSUserDefaultsClass();
    NSCharacterSetClass();
    NSFileManagerClass();
    NSProcessInfoClass();
    NSIndexPathClass();
}

} // namespace
