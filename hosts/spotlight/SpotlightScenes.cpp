#include "hosts/spotlight/SpotlightScenes.h"

#include "hosts/common/HostViews.h"
#include "hosts/spotlight/SPUISearchResultView.h"
#include "hosts/spotlight/SPUIUnifiedFieldViewController.h"

#include "platform/foundation/RunLoop.h"
#include "platform/runtime/Ref.h"
#include "platform/toolkit/ContextMenuPresentation.h"
#include "platform/toolkit/LayoutPass.h"
#include "platform/toolkit/TouchSimulation.h"
#include "platform/toolkit/UIScreen.h"
#include "platform/toolkit/UIView.h"
#include "platform/toolkit/ViewMessages.h"

namespace {

// Past the long-press recogniser's wait of half a second.
constexpr double kHoldSeconds = 0.6;

// The screen appears, then its view moves into the window that the simulator makes for it.
id buildSearch()
{
    id screen = objc_autorelease(send<id()>(SPUIUnifiedFieldViewControllerClass(), SEL_("new")));
    send<void(bool)>(screen, SEL_("viewWillAppear:"), false);
    return screen;
}

// Holds a finger on the result until its menu is up, lifts it and opens the submenu, once the
// scene is in its window (and only if it is shown).
void pressAndOpenSubmenu(id result)
{
    const Ref<Object> held(result);
    device::RunLoop::main().perform([held] {
        if (!windowOf(held.get()))
            return;
        const CGPoint centre = CGPointMake(kSearchResultIconSide / 2, kSearchResultIconSide / 2);
        device::simulateTouch(held.get(), centre, device::TouchPhase::Began);
        device::RunLoop::main().performAfter(kHoldSeconds, [held, centre] {
            AutoreleasePool pool;
            device::simulateTouch(held.get(), centre, device::TouchPhase::Ended);
            id window = windowOf(held.get());
            device::tapContextMenuRow(window, "Share App");
            device::runLayoutPass(window);
        });
    });
}

id buildResultContextMenu()
{
    const CGRect bounds = boundsOf(send<id()>(UIScreenClass(), SEL_("mainScreen")));
    id screen = host::makeView(UIViewClass(), bounds);
    setBackgroundColor(screen, host::colour(0.1, 0.12, 0.2, 1));
    addSubview(
        screen, SPUISearchResultViewMake(CGPointMake(27, 260), "Mail", "envelope", host::colour(0.2, 0.5, 1, 1)));
    id messages
        = SPUISearchResultViewMake(CGPointMake(116, 260), "Messages", "message.fill", host::colour(0.3, 0.85, 0.4, 1));
    addSubview(screen, messages);
    pressAndOpenSubmenu(messages);
    return screen;
}

} // namespace

std::vector<HostScene> spotlightScenes()
{
    return { { "search", buildSearch }, { "resultContextMenu", buildResultContextMenu } };
}
