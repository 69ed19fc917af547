#include "platform/toolkit/UIContextMenuGestureRecognizer.h"

#include "platform/foundation/CollectionMessages.h"
#include "platform/foundation/Geometry.h"
#include "platform/foundation/NSArray.h"
#include "platform/runtime/ClassTable.h"
#include "platform/toolkit/UIGestureRecognizer.h"
#include "platform/toolkit/internal/ViewPoints.h"

namespace {

// Where the touch came down, in the coordinates of the touched view's root (its window).
CGPoint& downPoint(id self)
{
    static Ivar ivar = class_getInstanceVariable(UIContextMenuGestureRecognizerClass(), "_downPoint");
    return object_ivarStorage<CGPoint>(self, ivar);
}

void touchesBegan(id self, SEL _cmd, id touches, id event)
{
    id touch = firstObjectOf(allObjectsOf(touches));
    downPoint(self) = send<CGPoint(id)>(touch, SEL_("locationInView:"), nullptr);
    sendSuper<void(id, id)>(UIContextMenuGestureRecognizerClass(), self, _cmd, touches, event);
}

CGPoint locationInView(id self, SEL, id view) { return device::pointFromRoot(view, downPoint(self)); }

} // namespace

Class UIContextMenuGestureRecognizerClass()
{
    static Class cls = defineClass({
        .name = "_UIContextMenuGestureRecognizer",
        .superclass = UILongPressGestureRecognizerClass(),
        .ivars = { scalarIvar<CGPoint>("_downPoint") },
        .methods = {
            { "touchesBegan:withEvent:", touchesBegan },
            { "locationInView:", locationInView },
        },
    });
    return cls;
}
