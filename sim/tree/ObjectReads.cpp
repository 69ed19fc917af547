#include "sim/tree/ObjectReads.h"

namespace sim {

bool respondsTo(id object, SEL selector) { return send<bool(SEL)>(object, SEL_("respondsToSelector:"), selector); }

id controllerOfView(id view)
{
    if (!respondsTo(view, SEL_("_viewControllerForAncestor")))
        return nullptr;
    id controller = send<id()>(view, SEL_("_viewControllerForAncestor"));
    return controller && send<id()>(controller, SEL_("viewIfLoaded")) == view ? controller : nullptr;
}

} // namespace sim
