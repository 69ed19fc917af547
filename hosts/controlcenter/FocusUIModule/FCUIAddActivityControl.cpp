/*
 * Draws the row that reads "Add Focus", with a label from the start and a rounded background made
 * at layout. The initialiser adds the label; each layout pass then sends the configuring method
 * and fits the label to the bounds.
 */
#include "hosts/controlcenter/FocusUIModule/FCUIAddActivityControl.h"

#include "hosts/controlcenter/FocusUIModule/FocusParts.h"

#include "hosts/common/HostViews.h"
#include "hosts/common/ViewMethods.h"

#include "platform/runtime/ClassTable.h"
#include "platform/toolkit/UIView.h"

namespace {

id initWithFrame(id self, SEL cmd, CGRect frame)
{
    // The superclass's initialiser may answer another object or null, so self is replaced by its
    // result and the label goes only onto a real view.
    self = sendSuper<id(CGRect)>(FCUIAddActivityControlClass(), self, cmd, frame);
    if (self)
        focus::addLabel(self, "Add Focus");
    return self;
}

void configureBackgroundMaterialViewIfNecessary(id self, SEL)
{
    // An alpha of 0.12 makes this row fainter than an activity row, which passes 0.2.
    focus::configureRoundedBackground(self, "_backgroundMaterialView", host::white(0.12));
}

void layOut(id self)
{
    send<void()>(self, SEL_("_configureBackgroundMaterialViewIfNecesssary"));
    focus::layoutLabel(self);
}

} // namespace

Class FCUIAddActivityControlClass()
{
    static Class cls = defineClass({
        .name = "_FCUIAddActivityControl",
        .superclass = UIViewClass(),
        .ivars = { objectIvar("_backgroundMaterialView"), objectIvar("_glowView"), objectIvar("_label") },
        .methods = {
            { "initWithFrame:", initWithFrame },
            { "_configureBackgroundMaterialViewIfNecesssary", configureBackgroundMaterialViewIfNecessary },
            { "layoutSubviews", host::layoutSubviewsThen<FCUIAddActivityControlClass, layOut> },
        },
    });
    return cls;
}
