#include "hosts/springboard/menus/IconContextMenuScene.h"

#include "hosts/common/HostViews.h"
#include "hosts/springboard/SpringBoardSurfaces.h"
#include "hosts/springboard/menus/SBIconView.h"

#include "platform/foundation/RunLoop.h"
#include "platform/runtime/Ref.h"
#include "platform/toolkit/ContextMenuPresentation.h"
#include "platform/toolkit/LayoutPass.h"
#include "platform/toolkit/TouchSimulation.h"
#include "platform/toolkit/ViewMessages.h"

namespace {

constexpr double kIconSide = 60;
// Past the long-press recogniser's wait of half a second.
constexpr double kHoldSeconds = 0.6;

// Holds a finger on the icon until the menu is up, lifts it and opens the submenu, once the
// scene is in its window (and only if it is shown): the press goes through the icon's own
// long-press recogniser.
void pressAndOpenSubmenu(id icon)
{
    const Ref<Object> held(icon);
    device::RunLoop::main().perform([held] {
        if (!windowOf(held.get()))
            return;
        const CGPoint centre = CGPointMake(kIconSide / 2, kIconSide / 2);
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

} // namespace

id buildIconContextMenu()
{
    id screen = makeScreenView();
    addSubview(screen, makeAppIcon(CGRectMake(27, 260, kIconSide, kIconSide), "envelope", 0.2, 0.5, 1));
    addSubview(screen, makeAppIcon(CGRectMake(294, 260, kIconSide, kIconSide), "photo", 1, 0.8, 0.3));
    id messages = SBIconViewMake(
        CGRectMake(116, 260, kIconSide, kIconSide), "Messages", "message.fill", host::colour(0.3, 0.85, 0.4, 1));
    addSubview(screen, messages);
    pressAndOpenSubmenu(messages);
    return screen;
}
