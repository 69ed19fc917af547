// The pieces the home-screen process's surfaces share: the wallpaper, app icons and widgets.
#include "hosts/common/HostViews.h"
#include "hosts/springboard/SBHWidgetContainerView.h"
#include "hosts/springboard/SBIconImageView.h"
#include "hosts/springboard/SpringBoardSurfaces.h"

#include "platform/foundation/NSArray.h"
#include "platform/toolkit/CAGradientLayer.h"
#include "platform/toolkit/UIScreen.h"
#include "platform/toolkit/UIView.h"

namespace {

id cgColour(double red, double green, double blue)
{
    return send<id()>(host::colour(red, green, blue, 1), SEL_("CGColor"));
}

} // namespace

id makeWallpaperView()
{
    const CGRect screen = send<CGRect()>(send<id()>(UIScreenClass(), SEL_("mainScreen")), SEL_("bounds"));
    id view = host::makeView(UIViewClass(), screen);
    id gradient = send<id()>(CAGradientLayerClass(), SEL_("layer"));
    send<void(CGRect)>(gradient, SEL_("setFrame:"), screen);
    send<void(id)>(gradient, SEL_("setColors:"),
        NSArrayOf({ cgColour(0.98, 0.45, 0.35), cgColour(0.45, 0.3, 0.85), cgColour(0.1, 0.55, 0.8) }));
    send<void(CGPoint)>(gradient, SEL_("setStartPoint:"), CGPointMake(0, 0));
    send<void(CGPoint)>(gradient, SEL_("setEndPoint:"), CGPointMake(1, 1));
    send<void(id, unsigned int)>(host::layerOf(view), SEL_("insertSublayer:atIndex:"), gradient, 0u);
    return view;
}

id makeIconView(Class imageViewClass, CGRect frame)
{
    id iconView = host::makeView(UIViewClass(), frame);
    host::addSubview(iconView, host::makeView(imageViewClass, CGRectMake(0, 0, frame.size.width, frame.size.height)));
    return iconView;
}

id makeAppIcon(CGRect frame, const char* symbolName, double red, double green, double blue)
{
    id iconView = makeIconView(SBIconImageViewClass(), frame);
    SBIconImageViewSetApp(host::subviewsOf(iconView).front(), symbolName, host::colour(red, green, blue, 1));
    return iconView;
}

id makeWidget(CGRect frame, double red, double green, double blue)
{
    id widget = host::makeView(SBHWidgetContainerViewClass(), frame);
    SBHWidgetContainerViewSetContentColour(widget, host::colour(red, green, blue, 1));
    return widget;
}
