/*
 * Plays a long press and a tap as steps queued on the main run loop. The first step begins the
 * touch if the view is in a window; the second, 0.6 seconds later, lifts the finger, taps the
 * submenu's row and lays out the window.
 */
#include "hosts/common/SubmenuPress.h"

#include "platform/foundation/RunLoop.h"
#include "platform/runtime/Ref.h"
#include "platform/toolkit/ContextMenuPresentation.h"
#include "platform/toolkit/LayoutPass.h"
#include "platform/toolkit/TouchSimulation.h"
#include "platform/toolkit/ViewMessages.h"

namespace host {

namespace {

// Past the long-press recogniser's wait of half a second.
constexpr double kHoldSeconds = 0.6;

} // namespace

void pressAndOpenSubmenu(id view, CGPoint point)
{
    // Both blocks capture this reference, so the view stays alive through the wait even if its
    // scene lets go of it.
    const Ref<Object> held(view);
    device::RunLoop::main().perform([held, point] {
        if (!windowOf(held.get()))
            return;
        device::simulateTouch(held.get(), point, device::TouchPhase::Began);
        device::RunLoop::main().performAfter(kHoldSeconds, [held, point] {
            AutoreleasePool pool;
            device::simulateTouch(held.get(), point, device::TouchPhase::Ended);
            id window = windowOf(held.get());
            device::tapContextMenuRow(window, "Share App");
            device::runLayoutPass(window);
        });
    });
}

} // namespace host
