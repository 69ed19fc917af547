// The app switcher, showing a card with a widget on its page.
#include "hosts/common/HostViews.h"
#include "hosts/springboard/SBFluidSwitcherViewController.h"
#include "hosts/springboard/SpringBoardSurfaces.h"

id buildAppSwitcher()
{
    id switcher = objc_autorelease(send<id()>(SBFluidSwitcherViewControllerClass(), SEL_("new")));
    addSubview(SBFluidSwitcherViewControllerWidgetHostView(switcher),
        makeWidget(CGRectMake(20, 64, 254, 164), 0.2, 0.5, 0.9, "Weather", "21°"));
    return switcher;
}
