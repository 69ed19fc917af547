/*
 * Draws one named row: a rounded, faintly white background with a glow, and a label above both.
 * FCUIActivityControlMake adds the label at once, while the background waits for the first layout
 * pass, where layOut configures it and then places the label.
 */
#include "hosts/controlcenter/FocusUIModule/FCUIActivityControl.h"

#include "hosts/controlcenter/FocusUIModule/FocusParts.h"

#include "hosts/common/HostViews.h"
#include "hosts/common/ViewMethods.h"

#include "platform/runtime/ClassTable.h"
#include "platform/toolkit/UIView.h"

namespace {

void configureBackgroundViewIfNecessary(id self, SEL)
{
    focus::configureRoundedBackground(self, "_backgroundView", host::white(0.2));
}

void layOut(id self)
{
    // Sent as a message rather than called directly, so a replaced or overridden implementation
    // runs here too. The selector has to be spelled exactly as in the class table below.
    send<void()>(self, SEL_("_configureBackgroundViewIfNecesssary"));
    focus::layoutLabel(self);
}

} // namespace

Class FCUIActivityControlClass()
{
    static Class cls = defineClass({
        .name = "FCUIActivityControl",
        .superclass = UIViewClass(),
        .ivars = { objectIvar("_backgroundView"), objectIvar("_glowView"), objectIvar("_label") },
        .methods = {
            { "_configureBackgroundViewIfNecesssary", configureBackgroundViewIfNecessary },
            { "layoutSubviews", host::layoutSubviewsThen<FCUIActivityControlClass, layOut> },
        },
    });
    return cls;
}

id FCUIActivityControlMake(CGRect frame, const char* title)
{
    id control = host::makeView(FCUIActivityControlClass(), frame);
    focus::addLabel(control, title);
    return control;
}
