#include "platform/toolkit/UIContextMenuInteraction.h"

#include "platform/foundation/Block.h"
#include "platform/foundation/Geometry.h"
#include "platform/runtime/ClassTable.h"
#include "platform/runtime/LookedUpOnce.h"
#include "platform/runtime/ObjectMessages.h"
#include "platform/runtime/WeakReference.h"
#include "platform/toolkit/ContextMenuPresentation.h"
#include "platform/toolkit/UIContextMenuGestureRecognizer.h"
#include "platform/toolkit/UIGestureRecognizer.h"
#include "platform/toolkit/ViewInteractions.h"
#include "platform/toolkit/ViewMessages.h"
#include "platform/toolkit/internal/ObjectArrays.h"
#include "platform/toolkit/internal/OwnedIvar.h"

namespace {

struct InteractionIvars {
    Ivar delegate = class_getInstanceVariable(UIContextMenuInteractionClass(), "_delegate");
    Ivar view = class_getInstanceVariable(UIContextMenuInteractionClass(), "_view");
    Ivar recognizer = class_getInstanceVariable(UIContextMenuInteractionClass(), "_gestureRecognizer");
};

const InteractionIvars& ivars() { return lookedUpOnce<InteractionIvars>(); }

id initWithDelegate(id self, SEL, id delegate)
{
    self = send<id()>(self, SEL_("init"));
    if (!self)
        return nullptr;
    object_setIvar(self, ivars().delegate, makeWeakReference(delegate).get());
    id recognizer = send<id()>(UIContextMenuGestureRecognizerClass(), SEL_("alloc"));
    device::setIvarOwned(self, ivars().recognizer,
        send<id(id, SEL)>(recognizer, SEL_("initWithTarget:action:"), self, SEL_("_handleLongPress:")));
    return self;
}

id delegate(id self, SEL) { return weakReferenceTarget(object_getIvar(self, ivars().delegate)); }
id view(id self, SEL) { return weakReferenceTarget(object_getIvar(self, ivars().view)); }

void willMoveToView(id self, SEL, id)
{
    // The argument is the view about to be joined; the recogniser has to leave the one stored so
    // far. This must run before didMoveToView:, which overwrites that stored view.
    send<void(id)>(view(self, nullptr), SEL_("removeGestureRecognizer:"), object_getIvar(self, ivars().recognizer));
}

void didMoveToView(id self, SEL, id newView)
{
    object_setIvar(self, ivars().view, newView ? makeWeakReference(newView).get() : nullptr);
    addGestureRecognizer(newView, object_getIvar(self, ivars().recognizer));
}

void handleLongPress(id self, SEL, id recognizer)
{
    if (send<long()>(recognizer, SEL_("state")) != UIGestureRecognizerStateBegan)
        return;
    const Ref<Object> pressed(view(self, nullptr));
    id asker = delegate(self, nullptr);
    SEL configurationForMenu = SEL_("contextMenuInteraction:configurationForMenuAtLocation:");
    if (!pressed || !respondsTo(asker, configurationForMenu))
        return;
    const CGPoint location = send<CGPoint(id)>(recognizer, SEL_("locationInView:"), pressed.get());
    const Ref<Object> configuration(send<id(id, CGPoint)>(asker, configurationForMenu, self, location));
    if (!configuration)
        return;
    const Ref<Object> menu(
        callObjectProviderBlock(send<id()>(configuration, SEL_("actionProvider")), device::arrayOfObjects({})));
    device::presentContextMenu(menu, pressed, send<CGRect()>(pressed, SEL_("bounds")), self, configuration);
}

void dismissMenu(id self, SEL)
{
    id container = device::presentedContextMenuInWindow(send<id()>(view(self, nullptr), SEL_("window")));
    // The menu on show in the window may have been presented by another interaction; comparing the
    // two leaves that one open.
    if (send<id()>(container, SEL_("interaction")) == self)
        send<void()>(container, SEL_("dismissMenu"));
}

} // namespace

Class UIContextMenuInteractionClass()
{
    static Class cls = [] {
        device::installViewInteractions();
        return defineClass({
            .name = "UIContextMenuInteraction",
            .superclass = objc_getClass("NSObject"),
            .ivars = { objectIvar("_delegate"), objectIvar("_view"), objectIvar("_gestureRecognizer") },
            .methods = {
                { "initWithDelegate:", initWithDelegate },
                { "delegate", delegate },
                { "view", view },
                { "willMoveToView:", willMoveToView },
                { "didMoveToView:", didMoveToView },
                { "dismissMenu", dismissMenu },
                { "_handleLongPress:", handleLongPress },
            },
        });
    }();
    return cls;
}
