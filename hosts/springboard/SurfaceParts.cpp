// The pieces the home-screen process's surfaces share: the screen-sized view, app icons and
// widgets.
#include "hosts/common/HostViews.h"
#include "hosts/springboard/SBHWidgetContainerView.h"
#include "hosts/springboard/SBIconImageView.h"
#include "hosts/springboard/SpringBoardSurfaces.h"

#include "platform/toolkit/UIScreen.h"
#include "platform/toolkit/UIView.h"
#include "platform/toolkit/ViewMessages.h"

id makeScreenView()
{
    const CGRect screen = boundsOf(mainScreen());
    return host::makeView(UIViewClass(), screen);
}

// The image view is the icon's only subview when this returns; makeAppIcon relies on that to find
// it again.
id makeIconView(Class imageViewClass, CGRect frame)
{
    id iconView = host::makeView(UIViewClass(), frame);
    // Subview frames are in the parent's coordinates, so the origin is zero wherever the icon
    // lies: an icon at (20, 100, 60, 60) holds an image view at (0, 0, 60, 60).
    addSubview(iconView, host::makeView(imageViewClass, CGRectMake(0, 0, frame.size.width, frame.size.height)));
    return iconView;
}

id makeAppIcon(CGRect frame, const char* symbolName, double red, double green, double blue)
{
    id iconView = makeIconView(SBIconImageViewClass(), frame);
    // front() is the image view only because makeIconView has just added it as the first subview;
    // a view inserted beneath it there would be handed this message instead.
    SBIconImageViewSetApp(subviewsOf(iconView).front(), symbolName, host::colour(red, green, blue, 1));
    return iconView;
}

id makeWidget(CGRect frame, double red, double green, double blue, const char* title, const char* detail)
{
    id widget = host::makeView(SBHWidgetContainerViewClass(), frame);
    SBHWidgetContainerViewSetContent(widget, host::colour(red, green, blue, 1), title, detail);
    return widget;
}
