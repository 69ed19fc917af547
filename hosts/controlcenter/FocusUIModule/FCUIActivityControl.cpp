/*
 * Defines a row view whose label is added by the factory function and whose background waits for
 * the first layout pass. Each pass runs the superclass layout, then the background step, then the
 * label, all from the current bounds. The drawing and placing are shared code that finds its views
 * through this class's ivars.
 */
#include "hosts/controlcenter/FocusUIModule/FCUIActivityControl.h"

#include "hosts/controlcenter/FocusUIModule/FocusParts.h"

#include "hosts/common/HostViews.h"

#include "platform/toolkit/UIView.h"

namespace {

void configureBackgroundViewIfNecessary(id self, SEL)
{
    focus::configureRoundedBackground(self, "_backgroundView", host::white(0.2));
}

void layoutSubviews(id self, SEL cmd)
{
    sendSuper<void()>(FCUIActivityControlClass(), self, cmd);
    // Sent as a message and not called directly, so that an override or a replaced implementation
    // runs.
    send<void()>(self, SEL_("_configureBackgroundViewIfNecesssary"));
    focus::layoutLabel(self);
}

} // namespace

Class FCUIActivityControlClass()
{
    static Class cls = [] {
        // The shared helpers store into _glowView and _label by these exact names, and a missing
        // ivar stops the process.
        Class made
            = host::beginClass(UIViewClass(), "FCUIActivityControl", { "_backgroundView", "_glowView", "_label" });
        class_addMethod(made, sel("_configureBackgroundViewIfNecesssary"), configureBackgroundViewIfNecessary);
        class_addMethod(made, sel("layoutSubviews"), layoutSubviews);
        objc_registerClassPair(made);
        return made;
    }();
    return cls;
}

id FCUIActivityControlMake(CGRect frame, const char* title)
{
    id control = host::makeView(FCUIActivityControlClass(), frame);
    focus::addLabel(control, title);
    return control;
}
