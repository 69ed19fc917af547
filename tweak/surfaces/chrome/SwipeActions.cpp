#include "tweak/surfaces/chrome/SwipeActions.h"

#include "tweak/core/HostToolkit.h"
#include "tweak/core/KeptClass.h"

#include "platform/toolkit/ViewMessages.h"

namespace lumiqa {

void swipeActionSetBackgroundColor(id self, SEL _cmd, id colour)
{
    origSwipeActionSetBackgroundColor(self, _cmd, colour);
    // The pane's root page has no swipe actions; only its section pages are looked for.
    if (isKindOf(send<id()>(self, SEL_("_viewControllerForAncestor")), paneControllerClass()))
        setHidden(backgroundViewOf(self), true);
}

} // namespace lumiqa
