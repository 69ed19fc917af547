/*
 * Shows a symbol over a coloured square with rounded corners. Creation adds the image view and the
 * outline; layOut fits the image view and works out the radius again, and didMoveToWindow sets the
 * layer's contents scale. SBIconImageViewSetApp supplies the picture: the colour goes on the icon
 * itself and the symbol on the image view that setUp stored.
 */
#include "hosts/springboard/SBIconImageView.h"

#include "hosts/common/HostViews.h"
#include "hosts/common/ViewMethods.h"

#include "platform/foundation/NSString.h"
#include "platform/runtime/ClassTable.h"
#include "platform/toolkit/LayerMessages.h"
#include "platform/toolkit/UIImage.h"
#include "platform/toolkit/UIImageView.h"
#include "platform/toolkit/UIScreen.h"
#include "platform/toolkit/UIView.h"
#include "platform/toolkit/ViewMessages.h"

namespace {

void setOutline(id self)
{
    id layer = layerOf(self);
    setContinuousCorners(layer, true);
    // An icon 60 points wide gets 60 * 0.225 = 13.5, so a new width needs a new radius.
    setCornerRadius(layer, boundsOf(self).size.width * kIconCornerRadiusRatio);
    setClipsToBounds(self, true);
}

void setUp(id self)
{
    id imageView = host::makeView(UIImageViewClass(), boundsOf(self));
    host::setIvar(self, "_imageView", imageView);
    addSubview(self, imageView);
    setOutline(self);
}

void layOut(id self)
{
    setFrame(host::ivar(self, "_imageView"), boundsOf(self));
    setOutline(self);
}

void didMoveToWindow(id self, SEL cmd)
{
    sendSuper<void()>(SBIconImageViewClass(), self, cmd);
    // The window is nil when the icon has left one; the layer then keeps the scale it had.
    if (!windowOf(self))
        return;
    const double scale = scaleOf(mainScreen());
    setContentsScale(layerOf(self), scale);
}

} // namespace

Class SBIconImageViewClass()
{
    static Class cls = defineClass({
        .name = "SBIconImageView",
        .superclass = UIViewClass(),
        .ivars = { objectIvar("_imageView") },
        .methods = {
            { "initWithFrame:", host::initWithFrameThen<SBIconImageViewClass, setUp> },
            { "layoutSubviews", host::layoutSubviewsThen<SBIconImageViewClass, layOut> },
            { "didMoveToWindow", didMoveToWindow },
        },
    });
    return cls;
}

void SBIconImageViewSetApp(id icon, const char* symbolName, id colour)
{
    setBackgroundColor(icon, colour);
    id image = send<id(id)>(UIImageClass(), SEL_("systemImageNamed:"), NSStr(symbolName));
    id imageView = host::ivar(icon, "_imageView");
    setImage(imageView, image);
    // System symbols are drawn as templates in the tint colour, so this is what makes the glyph
    // white.
    setTintColor(imageView, host::white(1.0));
}
