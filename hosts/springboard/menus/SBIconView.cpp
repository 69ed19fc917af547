#include "hosts/springboard/menus/SBIconView.h"

#include "hosts/common/HostViews.h"
#include "hosts/springboard/SBIconImageView.h"

#include "platform/foundation/Block.h"
#include "platform/foundation/NSArray.h"
#include "platform/foundation/NSString.h"
#include "platform/runtime/ClassTable.h"
#include "platform/runtime/Ref.h"
#include "platform/toolkit/UIAction.h"
#include "platform/toolkit/UIContextMenuConfiguration.h"
#include "platform/toolkit/UIContextMenuInteraction.h"
#include "platform/toolkit/UIMenu.h"
#include "platform/toolkit/UIView.h"

#include <string>

namespace {

id action(const char* title)
{
    return send<id(id, id, id, id)>(UIActionClass(), SEL_("actionWithTitle:image:identifier:handler:"), NSStr(title),
        nullptr, nullptr, makeObjectBlock([](id) {}));
}

id menu(id title, std::initializer_list<id> children)
{
    return send<id(id, id)>(UIMenuClass(), SEL_("menuWithTitle:children:"), title, NSArrayOf(children));
}

id initWithFrame(id self, SEL cmd, CGRect frame)
{
    self = sendSuper<id(CGRect)>(SBIconViewClass(), self, cmd, frame);
    if (!self)
        return nullptr;
    addSubview(self, host::makeView(SBIconImageViewClass(), CGRectMake(0, 0, frame.size.width, frame.size.height)));
    const Ref<Object> interaction = adopt(
        send<id(id)>(send<id()>(UIContextMenuInteractionClass(), SEL_("alloc")), SEL_("initWithDelegate:"), self));
    send<void(id)>(self, SEL_("addInteraction:"), interaction.get());
    return self;
}

id configurationForMenu(id self, SEL, id, CGPoint)
{
    const Ref<Object> appName(host::ivar(self, "_appName"));
    return send<id(id, id, id)>(UIContextMenuConfigurationClass(),
        SEL_("configurationWithIdentifier:previewProvider:actionProvider:"), nullptr, nullptr,
        makeObjectProviderBlock([appName](id) {
            return menu(appName.get(),
                { action("Edit Home Screen"), menu(NSStr("Share App"), { action("Copy Link"), action("Messages") }),
                    action("Remove App") });
        }));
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
