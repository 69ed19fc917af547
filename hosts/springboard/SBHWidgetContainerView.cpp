/*
 * Provides a rounded container that clips a content view, and a helper that fills it with a colour
 * and two labels. setUp creates the content view, so it is there when the helper looks it up. The
 * outline is set at creation and on window changes, while layOut fits the content to the bounds
 * and turns masking on.
 */
#include "hosts/springboard/SBHWidgetContainerView.h"

#include "hosts/common/HostViews.h"
#include "hosts/common/ViewMethods.h"

#include "platform/foundation/NSString.h"
#include "platform/runtime/ClassTable.h"
#include "platform/runtime/Runtime.h"
#include "platform/toolkit/LayerMessages.h"
#include "platform/toolkit/TextMessages.h"
#include "platform/toolkit/UIView.h"
#include "platform/toolkit/ViewMessages.h"

namespace {

void setOutline(id self)
{
    id layer = layerOf(self);
    setCornerCurve(layer, NSStr("continuous"));
    // The radius does not depend on the size, so a resize needs no new value. It does not cut off
    // subviews by itself; the masking set in layOut does that.
    setCornerRadius(layer, kWidgetCornerRadius);
}

void setUp(id self)
{
    id content = host::makeView(UIViewClass(), boundsOf(self));
    host::setIvar(self, "_contentView", content);
    addSubview(self, content);
    setOutline(self);
}

void didMoveToWindow(id self, SEL cmd)
{
    sendSuper<void()>(SBHWidgetContainerViewClass(), self, cmd);
    setOutline(self);
}

void layOut(id self)
{
    setFrame(host::ivar(self, "_contentView"), boundsOf(self));
    setMasksToBounds(layerOf(self), true);
}

} // namespace

Class SBHWidgetContainerViewClass()
{
    static Class cls = defineClass({
        .name = "SBHWidgetContainerView",
        .superclass = UIViewClass(),
        .ivars = { objectIvar("_contentView") },
        .methods = {
            { "initWithFrame:", host::initWithFrameThen<SBHWidgetContainerViewClass, setUp> },
            { "didMoveToWindow", didMoveToWindow },
            { "layoutSubviews", host::layoutSubviewsThen<SBHWidgetContainerViewClass, layOut> },
        },
    });
    return cls;
}

// Expects a container made by the class above, since it reads `_contentView`. A call adds two new
// labels, so use it once per container.
void SBHWidgetContainerViewSetContent(id container, id colour, const char* title, const char* detail)
{
    id content = host::ivar(container, "_contentView");
    setBackgroundColor(content, colour);
    const auto addLabel = [content](const char* text, CGRect frame, double pointSize, double weight) {
        id label = host::makeView(objc_getClass("UILabel"), frame);
        setText(label, NSStr(text));
        setTextColor(label, host::colour(1, 1, 1, 0.95));
        setFont(label, systemFontOfSize(pointSize, weight));
        addSubview(content, label);
    };
    // The title covers y 14 to 34 and the detail 36 to 80, so they stay two points apart.
    addLabel(title, CGRectMake(16, 14, 200, 20), 15, 0.3);
    addLabel(detail, CGRectMake(16, 36, 200, 44), 36, 0.4);
}
