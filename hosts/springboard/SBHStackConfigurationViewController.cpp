/*
 * Sets up the stack-editing screen: a material filling the view, with the aperture on top at a
 * fixed frame. viewDidLoad asks for the background first, through the
 * `_setupBackgroundInContainer:` selector, then makes the aperture and stores it. The background
 * step can be repeated, as it reuses the material held in its ivar.
 */
#include "hosts/springboard/SBHStackConfigurationViewController.h"

#include "hosts/common/HostViews.h"
#include "hosts/springboard/SBHStackConfigurationApertureView.h"

#include "platform/runtime/ClassTable.h"
#include "platform/toolkit/ControllerMessages.h"
#include "platform/toolkit/UIViewController.h"
#include "platform/toolkit/ViewMessages.h"

namespace {

constexpr host::MaterialLook kBackgroundLook {
    .recipe = 5, .groupName = "stackConfiguration", .groupNameBase = "stackConfiguration"
};
// Leaves 24 points on both sides of a view 390 wide, and ends at y 600.
constexpr CGRect kApertureFrame = CGRectMake(24, 180, 342, 420);

void setupBackgroundInContainer(id self, SEL, id container)
{
    id material = host::ivar(self, "_backgroundMaterialView");
    if (!material) {
        material = host::makeMaterialView(kBackgroundLook.recipe, kBackgroundLook.weighting, CGRectZero);
        host::setIvar(self, "_backgroundMaterialView", material);
    }
    host::applyMaterialLook(material, kBackgroundLook);
    setFrame(material, boundsOf(container));
    // Index 0 is the back. Inserting a view that is already a subview moves it, so a repeated call
    // sends the material to the back without adding a second one.
    insertSubview(container, material, 0L);
}

void viewDidLoad(id self, SEL cmd)
{
    sendSuper<void()>(SBHStackConfigurationViewControllerClass(), self, cmd);
    id view = viewOf(self);
    send<void(id)>(self, SEL_("_setupBackgroundInContainer:"), view);
    id aperture = host::makeView(SBHStackConfigurationApertureViewClass(), kApertureFrame);
    host::setIvar(self, "_apertureView", aperture);
    addSubview(view, aperture);
}

} // namespace

Class SBHStackConfigurationViewControllerClass()
{
    static Class cls = defineClass({
        .name = "SBHStackConfigurationViewController",
        .superclass = UIViewControllerClass(),
        .ivars = { objectIvar("_backgroundMaterialView"), objectIvar("_apertureView") },
        .methods = {
            { "_setupBackgroundInContainer:", setupBackgroundInContainer },
            { "viewDidLoad", viewDidLoad },
        },
    });
    return cls;
}
