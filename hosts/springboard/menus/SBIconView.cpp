#include "hosts/springboard/menus/SBIconView.h"

#include "hosts/common/AppContextMenu.h"
#include "hosts/common/HostViews.h"
#include "hosts/springboard/SBIconImageView.h"

#include "platform/foundation/NSString.h"
#include "platform/runtime/ClassTable.h"
#include "platform/toolkit/UIView.h"

#include <string>

namespace {

id initWithFrame(id self, SEL cmd, CGRect frame)
{
    self = sendSuper<id(CGRect)>(SBIconViewClass(), self, cmd, frame);
    if (!self)
        return nullptr;
    addSubview(self, host::makeView(SBIconImageViewClass(), CGRectMake(0, 0, frame.size.width, frame.size.height)));
    host::addContextMenuInteraction(self);
    return self;
}

id configurationForMenu(id self, SEL, id, CGPoint)
{
    return host::appMenuConfiguration(host::ivar(self, "_appName"), "Edit Home Screen", "Remove App");
}

} // namespace

Class SBIconViewClass()
{
    static Class cls = defineClass({
        .name = "SBIconView",
        .superclass = UIViewClass(),
        .ivars = { objectIvar("_appName") },
        .methods = {
            { "initWithFrame:", initWithFrame },
            { "contextMenuInteraction:configurationForMenuAtLocation:", configurationForMenu },
        },
    });
    return cls;
}

id SBIconViewMake(CGRect frame, const char* appName, const char* symbolName, id colour)
{
    id icon = host::makeView(SBIconViewClass(), frame);
    host::setIvar(icon, "_appName", NSStr(appName));
    SBIconImageViewSetApp(subviewsOf(icon).front(), symbolName, colour);
    return icon;
}
