#include "hosts/spotlight/SPUISearchResultView.h"

#include "hosts/common/HostViews.h"
#include "hosts/springboard/SBIconImageView.h"

#include "platform/foundation/Block.h"
#include "platform/foundation/NSArray.h"
#include "platform/foundation/NSString.h"
#include "platform/runtime/ClassTable.h"
#include "platform/runtime/Ref.h"
#include "platform/toolkit/TextMessages.h"
#include "platform/toolkit/UIAction.h"
#include "platform/toolkit/UIContextMenuConfiguration.h"
#include "platform/toolkit/UIContextMenuInteraction.h"
#include "platform/toolkit/UIFont.h"
#include "platform/toolkit/UILabel.h"
#include "platform/toolkit/UIMenu.h"
#include "platform/toolkit/UIView.h"

namespace {

constexpr double kNameHeight = 18;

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
    self = sendSuper<id(CGRect)>(SPUISearchResultViewClass(), self, cmd, frame);
    if (!self)
        return nullptr;
    id icon = host::makeView(SBIconImageViewClass(), CGRectMake(0, 0, kSearchResultIconSide, kSearchResultIconSide));
    host::setIvar(self, "_iconImageView", icon);
    addSubview(self, icon);
    id name = host::makeView(
        UILabelClass(), CGRectMake(-10, kSearchResultIconSide + 4, frame.size.width + 20, kNameHeight));
    setTextAlignment(name, NSTextAlignmentCenter);
    setFont(name, systemFontOfSize(12.0));
    setTextColor(name, host::white(1.0));
    host::setIvar(self, "_nameLabel", name);
    addSubview(self, name);
    const Ref<Object> interaction = adopt(
        send<id(id)>(send<id()>(UIContextMenuInteractionClass(), SEL_("alloc")), SEL_("initWithDelegate:"), self));
    send<void(id)>(self, SEL_("addInteraction:"), interaction.get());
    return self;
}

id configurationForMenu(id self, SEL, id, CGPoint)
{
    const Ref<Object> appName(labelTextOf(host::ivar(self, "_nameLabel")));
    return send<id(id, id, id)>(UIContextMenuConfigurationClass(),
        SEL_("configurationWithIdentifier:previewProvider:actionProvider:"), nullptr, nullptr,
        makeObjectProviderBlock([appName](id) {
            return menu(appName.get(),
                { action("Open"), menu(NSStr("Share App"), { action("Copy Link"), action("Messages") }),
                    action("Hide in Search") });
        }));
}

} // namespace

Class SPUISearchResultViewClass()
{
    static Class cls = defineClass({
        .name = "SPUISearchResultView",
        .superclass = UIViewClass(),
        .ivars = { objectIvar("_iconImageView"), objectIvar("_nameLabel") },
        .methods = {
            { "initWithFrame:", initWithFrame },
            { "contextMenuInteraction:configurationForMenuAtLocation:", configurationForMenu },
        },
    });
    return cls;
}

id SPUISearchResultViewMake(CGPoint origin, const char* appName, const char* symbolName, id colour)
{
    id result = host::makeView(SPUISearchResultViewClass(),
        CGRectMake(origin.x, origin.y, kSearchResultIconSide, kSearchResultIconSide + 4 + kNameHeight));
    setText(host::ivar(result, "_nameLabel"), NSStr(appName));
    SBIconImageViewSetApp(host::ivar(result, "_iconImageView"), symbolName, colour);
    return result;
}
