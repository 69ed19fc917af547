/*
 * Defines a text field that carries its own blur view as its background. The blur is created with
 * the field but has no effect until the field enters a window, and each layout pass fits it to the
 * field again. The steps share the `_blurView` ivar, which the blurView message also returns.
 */
#include "hosts/spotlight/SPUITextField.h"

#include "hosts/common/HostViews.h"
#include "hosts/common/ViewMethods.h"

#include "platform/foundation/NSString.h"
#include "platform/runtime/ClassTable.h"
#include "platform/toolkit/LayerMessages.h"
#include "platform/toolkit/TextMessages.h"
#include "platform/toolkit/UIBlurEffect.h"
#include "platform/toolkit/UITextField.h"
#include "platform/toolkit/UIVisualEffectView.h"
#include "platform/toolkit/ViewMessages.h"

namespace {

constexpr double kCornerRadius = 10;

void setUp(id self)
{
    id blur = host::makeView(UIVisualEffectViewClass(), boundsOf(self));
    host::setIvar(self, "_blurView", blur);
    // Index 0 puts the blur behind the field's other subviews, so that it does not cover the text.
    insertSubview(self, blur, 0L);
    setPlaceholder(self, NSStr("Search"));
}

id blurView(id self, SEL) { return host::ivar(self, "_blurView"); }

void didMoveToWindow(id self, SEL cmd)
{
    sendSuper<void()>(SPUITextFieldClass(), self, cmd);
    // UIKit sends this message on leaving a window as well, when there is none to style for.
    if (!windowOf(self))
        return;
    id blur = host::ivar(self, "_blurView");
    send<void(id)>(blur, SEL_("setEffect:"),
        send<id(long)>(UIBlurEffectClass(), SEL_("effectWithStyle:"), UIBlurEffectStyleSystemThinMaterial));
    id layer = layerOf(blur);
    setCornerCurve(layer, NSStr("continuous"));
    setCornerRadius(layer, kCornerRadius);
    setClipsToBounds(blur, true);
}

// The blur starts with the bounds the field had at initialisation, so without this it would keep
// that size when the field is resized.
void layOut(id self) { setFrame(host::ivar(self, "_blurView"), boundsOf(self)); }

} // namespace

Class SPUITextFieldClass()
{
    static Class cls = defineClass({
        .name = "SPUITextField",
        .superclass = UITextFieldClass(),
        .ivars = { objectIvar("_blurView") },
        .methods = {
            { "initWithFrame:", host::initWithFrameThen<SPUITextFieldClass, setUp> },
            { "blurView", blurView },
            { "didMoveToWindow", didMoveToWindow },
            { "layoutSubviews", host::layoutSubviewsThen<SPUITextFieldClass, layOut> },
        },
    });
    return cls;
}
