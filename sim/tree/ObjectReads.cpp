/*
 * Asks the view for its controller and keeps the answer only if that controller's loaded view is
 * this one.
 */
#include "sim/tree/ObjectReads.h"
#include "platform/toolkit/ControllerMessages.h"

namespace sim {

id controllerOfView(id view)
{
    if (!respondsTo(view, SEL_("_viewControllerForAncestor")))
        return nullptr;
    id controller = send<id()>(view, SEL_("_viewControllerForAncestor"));
    return controller && viewIfLoadedOf(controller) == view ? controller : nullptr;
}

} // namespace sim
