/*
 * Defines a view controller that builds its view in code: a plain view of the main screen's size
 * with a material as its first subview, so whatever is added to the view later lies above the
 * material.
 */
#include "hosts/springboard/controlcenter/CCUIModularControlCenterOverlayViewController.h"

#include "hosts/common/HostViews.h"

#include "platform/runtime/ClassTable.h"
#include "platform/toolkit/ControllerMessages.h"
#include "platform/toolkit/UIScreen.h"
#include "platform/toolkit/UIView.h"
#include "platform/toolkit/UIViewController.h"
#include "platform/toolkit/ViewMessages.h"

namespace {

void loadView(id self, SEL)
{
    const CGRect screen = boundsOf(mainScreen());
    id view = host::makeView(UIViewClass(), screen);
    id backdrop = host::makeNamedMaterialView("modulesBackground", 1.0, screen);
    host::setIvar(self, "_backdropView", backdrop);
    addSubview(view, backdrop);
    // The finished view is handed over last, through a local variable; asking the controller for
    // its view inside loadView, before one is set, would start loadView again.
    setView(self, view);
}

} // namespace

Class CCUIModularControlCenterOverlayViewControllerClass()
{
    static Class cls = defineClass({
        .name = "CCUIModularControlCenterOverlayViewController",
        .superclass = UIViewControllerClass(),
        .ivars = { objectIvar("_backdropView") },
        .methods = {
            { "loadView", loadView },
        },
    });
    return cls;
}
