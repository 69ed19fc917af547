/*
 * Defines a row view that adds its own fixed label while initializing, so a plain initWithFrame:
 * is enough to make one. The background is made at the first layout pass, and each pass fits it
 * and the label to the current bounds. The work is done by shared helpers that find their views
 * through this class's ivars.
 */
#include "hosts/controlcenter/FocusUIModule/FCUIAddActivityControl.h"

#include "hosts/controlcenter/FocusUIModule/FocusParts.h"

#include "hosts/common/HostViews.h"

#include "platform/toolkit/UIView.h"

namespace {

id initWithFrame(id self, SEL cmd, CGRect frame)
{
    // The superclass initializer may answer another object or null, so its result replaces self
    // before anything is stored in it.
    self = sendSuper<id(CGRect)>(FCUIAddActivityControlClass(), self, cmd, frame);
    if (self)
        focus::addLabel(self, "Add Focus");
    return self;
}

void configureBackgroundMaterialViewIfNecessary(id self, SEL)
{
    focus::configureRoundedBackground(self, "_backgroundMaterialView", host::white(0.12));
}

void layoutSubviews(id self, SEL cmd)
{
    sendSuper<void()>(FCUIAddActivityControlClass(), self, cmd);
    send<void()>(self, SEL_("_configureBackgroundMaterialViewIfNecesssary"));
    focus::layoutLabel(self);
}

} // namespace

Class FCUIAddActivityControlClass()
{
    static Class cls = [] {
        // The runtime name starts with an underscore, though the C++ function's does not. The
        // first ivar has to match the name passed to configureRoundedBackground.
        Class made = host::beginClass(
            UIViewClass(), "_FCUIAddActivityControl", { "_backgroundMaterialView", "_glowView", "_label" });
        class_addMethod(made, sel("initWithFrame:"), initWithFrame);
        class_addMethod(
            made, sel("_configureBackgroundMaterialViewIfNecesssary"), configureBackgroundMaterialViewIfNecessary);
        class_addMethod(made, sel("layoutSubviews"), layoutSubviews);
        objc_registerClassPair(made);
        return made;
    }();
    return cls;
}
