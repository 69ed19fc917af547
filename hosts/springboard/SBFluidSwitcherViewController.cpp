#include "hosts/springboard/SBFluidSwitcherViewController.h"

#include "hosts/common/HostViews.h"

#include "platform/foundation/NSString.h"
#include "platform/runtime/ClassTable.h"
#include "platform/toolkit/ControllerMessages.h"
#include "platform/toolkit/LayerMessages.h"
#include "platform/toolkit/UIView.h"
#include "platform/toolkit/UIViewController.h"
#include "platform/toolkit/ViewMessages.h"

namespace {

// The card of the one app layout shown: scaled down and centred, as the switcher shows it.
constexpr CGRect kCardFrame = CGRectMake(48, 140, 294, 560);

void viewDidLoad(id self, SEL cmd)
{
    sendSuper<void()>(SBFluidSwitcherViewControllerClass(), self, cmd);
    id view = viewOf(self);
    setBackgroundColor(view, host::colour(0, 0, 0, 0.35));

    id content = host::makeView(UIViewClass(), boundsOf(view));
    id card = host::makeView(UIViewClass(), kCardFrame);
    setBackgroundColor(card, host::colour(0.16, 0.2, 0.3, 1));
    setCornerCurve(layerOf(card), NSStr("continuous"));
    setCornerRadius(layerOf(card), 39.0);
    setClipsToBounds(card, true);
    id page = host::makeView(UIViewClass(), boundsOf(card));

    addSubview(view, content);
    addSubview(content, card);
    addSubview(card, page);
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
    viewOf(switcher);
    return host::ivar(switcher, "_widgetHostView");
}
