/*
 * Puts a material behind a standard button's title and refreshes it on layout. The material is
 * made at init with part of its look; the full look, size and corner radius follow in the layout
 * pass. That pass sends two messages to the button itself, so a subclass can override either step
 * without replacing layoutSubviews.
 */
#include "hosts/springboard/notifications/PLPlatterActionButton.h"

#include "hosts/common/HostViews.h"
#include "hosts/common/ViewMethods.h"

#include "platform/foundation/NSArray.h"
#include "platform/foundation/NSString.h"
#include "platform/runtime/ClassTable.h"
#include "platform/toolkit/ControlMessages.h"
#include "platform/toolkit/LayerMessages.h"
#include "platform/toolkit/UIButton.h"
#include "platform/toolkit/ViewMessages.h"

namespace {

constexpr host::MaterialLook kActionLook {
    .recipe = 1, .groupName = "platterActions", .groupNameBase = "platterActions"
};
constexpr double kCornerRadius = 14;

void setUp(id self)
{
    // Only the recipe and weighting are passed here. The group names in kActionLook reach the
    // material later, through layoutBackgroundView.
    id background = host::makeMaterialView(kActionLook.recipe, kActionLook.weighting, boundsOf(self));
    setCornerCurve(layerOf(background), NSStr("continuous"));
    // The material covers the whole button, so with interaction on it would take the touches meant
    // for the button.
    setUserInteractionEnabled(background, false);
    host::setIvar(self, "_backgroundView", background);
    // Index 0 is the back of the subview order, which keeps the title in front.
    insertSubview(self, background, 0L);
}

id backgroundView(id self, SEL) { return host::ivar(self, "_backgroundView"); }

void layoutBackgroundView(id self, SEL)
{
    id background = backgroundViewOf(self);
    host::layoutMaterial(background, boundsOf(self), kCornerRadius, kActionLook);
}

void layoutTitleLabel(id self, SEL)
{
    setFilters(layerOf(titleLabelOf(self)), NSArrayOf({ NSStr("vibrantColorMatrix") }));
}

void layOut(id self)
{
    send<void()>(self, SEL_("_layoutBackgroundView"));
    send<void()>(self, SEL_("_layoutTitleLabel"));
}

} // namespace

Class PLPlatterActionButtonClass()
{
    static Class cls = defineClass({
        .name = "PLPlatterActionButton",
        .superclass = UIButtonClass(),
        .ivars = { objectIvar("_backgroundView") },
        .methods = {
            { "initWithFrame:", host::initWithFrameThen<PLPlatterActionButtonClass, setUp> },
            { "backgroundView", backgroundView },
            { "_layoutBackgroundView", layoutBackgroundView },
            { "_layoutTitleLabel", layoutTitleLabel },
            { "layoutSubviews", host::layoutSubviewsThen<PLPlatterActionButtonClass, layOut> },
        },
    });
    return cls;
}
