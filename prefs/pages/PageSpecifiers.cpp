#include "prefs/pages/PageSpecifiers.h"

#include "platform/foundation/NSString.h"
#include "platform/preferences/SpecifierMessages.h"

namespace lumiqa {

id loadSpecifiersOnce(id page, const char* name)
{
    Ivar storage = class_getInstanceVariable(object_getClass(page), "_specifiers");
    if (!object_getIvar(page, storage))
        object_setIvar(page, storage, loadSpecifiersFromPlistName(page, NSStr(name), page));
    return object_getIvar(page, storage);
}

} // namespace lumiqa
