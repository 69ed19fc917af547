/*
 * Builds the overlay's content, a full-size material under two widgets, and keeps the material
 * fitted and styled. viewDidLoad creates the views and stores the background. viewWillAppear: and
 * viewDidLayoutSubviews then both call super and send `_updateBackgroundView`, which handles the
 * size and the look together.
 */
#include "hosts/springboard/SBHomeScreenOverlayViewController.h"

#include "hosts/common/HostViews.h"
#include "hosts/springboard/SpringBoardSurfaces.h"

#include "platform/runtime/ClassTable.h"
#include "platform/toolkit/ControllerMessages.h"
#include "platform/toolkit/UIViewController.h"

namespace {

constexpr host::MaterialLook kBackgroundLook {
    .recipe = 5, .groupName = "homeScreenOverlay", .groupNameBase = "homeScreenOverlay"
};

void viewDidLoad(id self, SEL cmd)
{
    sendSuper<void()>(SBHomeScreenOverlayViewControllerClass(), self, cmd);
    id view = viewOf(self);
    id background = host::makeMaterialView(kBackgroundLook.recipe, kBackgroundLook.weighting, boundsOf(view));
    host::setIvar(self, "_backgroundView", background);
    addSubview(view, background);
    // The widgets have fixed frames: y 120 to 284 and 304 to 468, 20 points apart, with 20 left at
    // either side of a view 390 wide.
    addSubview(view, makeWidget(CGRectMake(20, 120, 350, 164), 0.35, 0.7, 0.5, "Fitness", "412 kcal"));
    addSubview(view, makeWidget(CGRectMake(20, 304, 350, 164), 0.9, 0.45, 0.35, "Reminders", "3 today"));
}

id backgroundView(id self, SEL) { return host::ivar(self, "_backgroundView"); }

void updateBackgroundView(id self, SEL)
{
    id background = host::ivar(self, "_backgroundView");
    // The view's bounds at viewDidLoad may not be its final size, so the background is fitted
    // again here.
    setFrame(background, boundsOf(viewOf(self)));
    host::applyMaterialLook(background, kBackgroundLook);
}

void viewWillAppear(id self, SEL cmd, bool animated)
{
    sendSuper<void(bool)>(SBHomeScreenOverlayViewControllerClass(), self, cmd, animated);
    // Sending the selector, rather than calling the function directly, lets an override of
    // `_updateBackgroundView` take effect.
    send<void()>(self, SEL_("_updateBackgroundView"));
}

void viewDidLayoutSubviews(id self, SEL cmd)
{
    sendSuper<void()>(SBHomeScreenOverlayViewControllerClass(), self, cmd);
    send<void()>(self, SEL_("_updateBackgroundView"));
}

} // namespace

Class SBHomeScreenOverlayViewControllerClass()
{
    static Class cls = defineClass({
        .name = "SBHomeScreenOverlayViewController",
        .superclass = UIViewControllerClass(),
        .ivars = { objectIvar("_backgroundView") },
        .methods = {
            { "viewDidLoad", viewDidLoad },
            { "backgroundView", backgroundView },
            { "_updateBackgroundView", updateBackgroundView },
            { "viewWillAppear:", viewWillAppear },
            { "viewDidLayoutSubviews", viewDidLayoutSubviews },
        },
    });
    return cls;
}
