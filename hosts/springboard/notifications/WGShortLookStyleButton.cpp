/*
 * Gives a standard button a pill-shaped material background, made on demand during layout instead
 * of at init. Layout sends the configure message, which creates the view if the ivar is still
 * empty and then refreshes its look, filter and shape, so it can be sent any number of times.
 */
#include "hosts/springboard/notifications/WGShortLookStyleButton.h"

#include "hosts/common/HostViews.h"
#include "hosts/common/ViewMethods.h"

#include "platform/foundation/NSArray.h"
#include "platform/foundation/NSString.h"
#include "platform/runtime/ClassTable.h"
#include "platform/toolkit/LayerMessages.h"
#include "platform/toolkit/UIButton.h"
#include "platform/toolkit/ViewMessages.h"

namespace {

constexpr host::MaterialLook kButtonLook { .recipe = 1, .groupName = "shortLook", .groupNameBase = "shortLook" };

void configureBackgroundViewIfNecessary(id self, SEL)
{
    id background = host::ivar(self, "_backgroundView");
    // The ivar doubles as the "already made" flag. Without this test each layout pass would insert
    // another material.
    if (!background) {
        background = host::makeMaterialView(kButtonLook.recipe, kButtonLook.weighting, boundsOf(self));
        setUserInteractionEnabled(background, false);
        host::setIvar(self, "_backgroundView", background);
        // The back position keeps the material behind the title even though the button may already
        // have its subviews by now.
        insertSubview(self, background, 0L);
    }
    // From here on the steps run for new and existing materials alike, so the pill follows a
    // change of size: a height of 28 gives a radius of 14.
    host::restyleMaterial(background, kButtonLook);
    setFilters(layerOf(background), NSArrayOf({ NSStr("vibrantColorMatrix") }));
    const CGRect bounds = boundsOf(self);
    setFrame(background, bounds);
    setCornerRadius(layerOf(background), bounds.size.height / 2);
}

void layOut(id self) { send<void()>(self, SEL_("_configureBackgroundViewIfNecessary")); }

} // namespace

Class WGShortLookStyleButtonClass()
{
    static Class cls = defineClass({
        .name = "WGShortLookStyleButton",
        .superclass = UIButtonClass(),
        .ivars = { objectIvar("_backgroundView") },
        .methods = {
            { "_configureBackgroundViewIfNecessary", configureBackgroundViewIfNecessary },
            { "layoutSubviews", host::layoutSubviewsThen<WGShortLookStyleButtonClass, layOut> },
        },
    });
    return cls;
}
