#include "hosts/springboard/notifications/NCNotificationListCellActionButton.h"

#include "hosts/common/HostViews.h"
#include "hosts/common/ViewMethods.h"

#include "platform/foundation/NSString.h"
#include "platform/runtime/ClassTable.h"
#include "platform/toolkit/LayerMessages.h"
#include "platform/toolkit/TextMessages.h"
#include "platform/toolkit/UIControl.h"
#include "platform/toolkit/UIFont.h"
#include "platform/toolkit/UILabel.h"
#include "platform/toolkit/ViewMessages.h"

namespace {

constexpr host::MaterialLook kActionLook { .recipe = 1, .groupName = "cellActions", .groupNameBase = "cellActions" };
constexpr double kCornerRadius = 20;

void setUp(id self)
{
    id background = host::addMaterialView(self, "_backgroundView", kActionLook);
    setCornerCurve(layerOf(background), NSStr("continuous"));

    id title = host::makeView(UILabelClass(), CGRectZero);
    setFont(title, systemFontOfSize(14.0));
    setTextColor(title, host::white(1));
    setTextAlignment(title, NSTextAlignmentCenter);
    host::setIvar(self, "_titleLabel", title);
    addSubview(self, title);
}

id backgroundView(id self, SEL) { return host::ivar(self, "_backgroundView"); }

void layoutBackgroundView(id self, SEL)
{
    id background = backgroundViewOf(self);
    host::layoutMaterial(background, boundsOf(self), kCornerRadius, kActionLook);
}

void layOut(id self)
{
    send<void()>(self, SEL_("_layoutBackgroundView"));
    setFrame(host::ivar(self, "_titleLabel"), boundsOf(self));
}

} // namespace

void NCNotificationListCellActionButtonSetTitle(id button, const char* title)
{
    setText(host::ivar(button, "_titleLabel"), NSStr(title));
}

Class NCNotificationListCellActionButtonClass()
{
    static Class cls = defineClass({
        .name = "NCNotificationListCellActionButton",
        .superclass = UIControlClass(),
        .ivars = { objectIvar("_backgroundView"), objectIvar("_titleLabel") },
        .methods = {
            { "initWithFrame:", host::initWithFrameThen<NCNotificationListCellActionButtonClass, setUp> },
            { "backgroundView", backgroundView },
            { "_layoutBackgroundView", layoutBackgroundView },
            { "layoutSubviews", host::layoutSubviewsThen<NCNotificationListCellActionButtonClass, layOut> },
        },
    });
    return cls;
}
