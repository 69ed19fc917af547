#include "hosts/springboard/SBFluidSwitcherViewController.h"

#include "hosts/common/HostViews.h"

#include "platform/foundation/NSString.h"
#include "platform/runtime/ClassTable.h"
#include "platform/toolkit/UIView.h"
#include "platform/toolkit/UIViewController.h"

namespace {

// The card of the one app layout shown: scaled down and centred, as the switcher shows it.
constexpr CGRect kCardFrame = CGRectMake(48, 140, 294, 560);

void viewDidLoad(id self, SEL cmd)
{
    sendSuper<void()>(SBFluidSwitcherViewControllerClass(), self, cmd);
    id view = send<id()>(self, SEL_("view"));
    send<void(id)>(view, SEL_("setBackgroundColor:"), host::colour(0, 0, 0, 0.35));

    id content = host::makeView(UIViewClass(), host::boundsOf(view));
    id card = host::makeView(UIViewClass(), kCardFrame);
    send<void(id)>(card, SEL_("setBackgroundColor:"), host::colour(0.16, 0.2, 0.3, 1));
    send<void(id)>(host::layerOf(card), SEL_("setCornerCurve:"), NSStr("continuous"));
    send<void(double)>(host::layerOf(card), SEL_("setCornerRadius:"), 39.0);
    send<void(bool)>(card, SEL_("setClipsToBounds:"), true);
    id page = host::makeView(UIViewClass(), host::boundsOf(card));

    host::addSubview(view, content);
    host::addSubview(content, card);
    host::addSubview(card, page);
    host::setIvar(self, "_contentView", content);
    host::setIvar(self, "_appLayoutView", card);
    host::setIvar(self, "_widgetHostView", page);
}

} // namespace

Class SBFluidSwitcherViewControllerClass()
{
    static Class cls = defineClass({
        .name = "SBFluidSwitcherViewController",
        .superclass = UIViewControllerClass(),
        .ivars = { objectIvar("_contentView"), objectIvar("_appLayoutView"), objectIvar("_widgetHostView") },
        .methods = {
            { "viewDidLoad", viewDidLoad },
        },
    });
    return cls;
}

id SBFluidSwitcherViewControllerWidgetHostView(id switcher)
{
    send<id()>(switcher, SEL_("view"));
    return host::ivar(switcher, "_widgetHostView");
}
