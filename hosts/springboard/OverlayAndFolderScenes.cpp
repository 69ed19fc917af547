// The surfaces shown over the home screen: the widget overlay, an open folder and the search
// backdrop, each over the wallpaper.
#include "hosts/common/HostViews.h"
#include "hosts/springboard/SBFolderControllerBackgroundView.h"
#include "hosts/springboard/SBFolderScrollAccessoryView.h"
#include "hosts/springboard/SBHomeScreenOverlayViewController.h"
#include "hosts/springboard/SBSearchBackdropView.h"
#include "hosts/springboard/SpringBoardSurfaces.h"

#include "platform/foundation/NSString.h"
#include "platform/toolkit/LayerMessages.h"
#include "platform/toolkit/UIView.h"
#include "platform/toolkit/UIViewController.h"
#include "platform/toolkit/ViewMessages.h"

// `new` hands back an owned reference; the autorelease passes the controller on without leaving
// the caller a release to make.
id buildHomeScreenOverlay()
{
    return objc_autorelease(send<id()>(SBHomeScreenOverlayViewControllerClass(), SEL_("new")));
}

id buildOpenFolder()
{
    id screen = makeScreenView();
    addSubview(screen, host::makeView(SBFolderControllerBackgroundViewClass(), boundsOf(screen)));

    // The folder's page: a rounded panel with a grid of three by three icons.
    id panel = host::makeView(UIViewClass(), CGRectMake(40, 250, 310, 310));
    setBackgroundColor(panel, host::white(0.2));
    setCornerCurve(layerOf(panel), NSStr("continuous"));
    setCornerRadius(layerOf(panel), 38.0);
    const char* symbols[] = { "doc.text", "trash", "link", "bell", "lock", "star", "heart", "moon", "globe" };
    for (size_t index = 0; index < 9; ++index) {
        const CGRect frame
            = CGRectMake(25 + static_cast<double>(index % 3) * 95, 25 + static_cast<double>(index / 3) * 95, 70, 70);
        addSubview(panel, makeAppIcon(frame, symbols[index], 0.3 + 0.07 * static_cast<double>(index), 0.5, 0.8));
    }
    addSubview(screen, panel);
    addSubview(screen, host::makeView(SBFolderScrollAccessoryViewClass(), CGRectMake(167, 580, 56, 24)));
    return screen;
}

id buildSearchBackdrop()
{
    id screen = makeScreenView();
    addSubview(screen, host::makeView(SBSearchBackdropViewClass(), boundsOf(screen)));
    return screen;
}
