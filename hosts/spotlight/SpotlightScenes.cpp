/*
 * Provides the two Spotlight scenes, each made by its own builder function. The first runs the
 * real search controller, keyboard included. The second places two results on a plain view and
 * opens a menu from one of them, so no controller or keyboard is involved.
 */
#include "hosts/spotlight/SpotlightScenes.h"

#include "hosts/common/HostViews.h"
#include "hosts/common/SubmenuPress.h"
#include "hosts/spotlight/SPUISearchResultView.h"
#include "hosts/spotlight/SPUIUnifiedFieldViewController.h"

#include "platform/toolkit/ControllerMessages.h"
#include "platform/toolkit/UIScreen.h"
#include "platform/toolkit/UIView.h"
#include "platform/toolkit/ViewMessages.h"

namespace {

// The screen appears, then its view moves into the window that the simulator makes for it.
id buildSearch()
{
    // "new" returns an object the caller owns, and the autorelease balances that.
    id screen = objc_autorelease(send<id()>(SPUIUnifiedFieldViewControllerClass(), SEL_("new")));
    viewWillAppear(screen, false);
    return screen;
}

id buildResultContextMenu()
{
    const CGRect bounds = boundsOf(mainScreen());
    id screen = host::makeView(UIViewClass(), bounds);
    setBackgroundColor(screen, host::colour(0.1, 0.12, 0.2, 1));
    addSubview(
        screen, SPUISearchResultViewMake(CGPointMake(27, 260), "Mail", "envelope", host::colour(0.2, 0.5, 1, 1)));
    id messages
        = SPUISearchResultViewMake(CGPointMake(116, 260), "Messages", "message.fill", host::colour(0.3, 0.85, 0.4, 1));
    addSubview(screen, messages);
    // The point is the middle of the 60-point icon, (30, 30), measured from the result's own
    // corner and not the screen's. The result is already in the screen's view when it is pressed.
    host::pressAndOpenSubmenu(messages, CGPointMake(kSearchResultIconSide / 2, kSearchResultIconSide / 2));
    return screen;
}

} // namespace

std::vector<HostScene> spotlightScenes()
{
    return { { "search", buildSearch }, { "resultContextMenu", buildResultContextMenu } };
}
