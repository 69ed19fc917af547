#include "platform/toolkit/ContextMenuPresentation.h"

#include "platform/foundation/NSString.h"
#include "platform/foundation/SystemLog.h"
#include "platform/toolkit/ControllerMessages.h"
#include "platform/toolkit/TouchSimulation.h"
#include "platform/toolkit/UIContextMenuContainerView.h"
#include "platform/toolkit/UIMenu.h"
#include "platform/toolkit/internal/ObjectArrays.h"
#include "platform/toolkit/internal/ViewPoints.h"

#include <vector>

namespace device {

id presentContextMenu(id menu, id sourceView, CGRect anchor, id interaction, id configuration)
{
    if (!object_isKindOfClass(menu, UIMenuClass()))
        return nullptr;
    id window = send<id()>(sourceView, SEL_("window"));
    if (!window) {
        systemLog("UIContextMenu: a menu is presented from a view in a window; this one is in none");
        return nullptr;
    }
    // Sent before the new container joins the window; afterwards the search would find the new
    // one, as it is frontmost.
    send<void()>(presentedContextMenuInWindow(window), SEL_("dismissMenu"));

    // adopt takes over the reference from alloc and init. Once this function returns, the window's
    // hold on its subview keeps the container alive; the caller gets a borrowed pointer.
    const Ref<Object> container = adopt(send<id(CGRect)>(send<id()>(UIContextMenuContainerViewClass(), SEL_("alloc")),
        SEL_("initWithFrame:"), send<CGRect()>(window, SEL_("bounds"))));
    send<void(id, id)>(container, SEL_("_setInteraction:configuration:"), interaction, configuration);
    // The anchor arrives in the source view's coordinates. Only its origin is converted; the size
    // is passed on as it is.
    const CGPoint origin = pointToRoot(sourceView, anchor.origin);
    send<void(CGRect)>(
        container, SEL_("_setAnchorRect:"), CGRectMake(origin.x, origin.y, anchor.size.width, anchor.size.height));
    send<void(id)>(container, SEL_("_displayMenu:"), menu);
    send<void(id)>(window, SEL_("addSubview:"), container.get());
    // Laid out at once, so that tapContextMenuRow can use the cells' bounds straight after
    // presentation.
    send<void()>(container, SEL_("layoutIfNeeded"));
    return container;
}

id presentedContextMenuInWindow(id window)
{
    const std::vector<Ref<Object>> subviews = objectsOfArray(send<id()>(window, SEL_("subviews")));
    // Goes from the last subview, which is frontmost, to the first. Only direct subviews of the
    // window are considered.
    for (auto view = subviews.rbegin(); view != subviews.rend(); ++view) {
        if (object_isKindOfClass(*view, UIContextMenuContainerViewClass()))
            return *view;
    }
    return nullptr;
}

bool tapContextMenuRow(id window, std::string_view title)
{
    id list = send<id()>(presentedContextMenuInWindow(window), SEL_("listView"));
    for (const Ref<Object>& cell : objectsOfArray(send<id()>(list, SEL_("cells")))) {
        if (NSStringView(titleOf(send<id()>(cell, SEL_("element")))) != title)
            continue;
        const CGRect bounds = send<CGRect()>(cell, SEL_("bounds"));
        const CGPoint centre = pointToRoot(
            cell, CGPointMake(bounds.origin.x + bounds.size.width / 2, bounds.origin.y + bounds.size.height / 2));
        return simulateTap(window, centre);
    }
    return false;
}

} // namespace device
