#include "platform/toolkit/UIContextMenuContainerView.h"

#include "platform/foundation/CollectionMessages.h"
#include "platform/foundation/Geometry.h"
#include "platform/foundation/NSArray.h"
#include "platform/runtime/ClassTable.h"
#include "platform/runtime/LookedUpOnce.h"
#include "platform/runtime/ObjectMessages.h"
#include "platform/runtime/WeakReference.h"
#include "platform/toolkit/ControllerMessages.h"
#include "platform/toolkit/UIBlurEffect.h"
#include "platform/toolkit/UIContextMenuListView.h"
#include "platform/toolkit/UIMenu.h"
#include "platform/toolkit/UIView.h"
#include "platform/toolkit/UIVisualEffectView.h"
#include "platform/toolkit/ViewMessages.h"
#include "platform/toolkit/internal/ContextMenuParts.h"
#include "platform/toolkit/internal/ObjectArrays.h"

#include <algorithm>

namespace {

struct ContainerIvars {
    Ivar dimmingView = class_getInstanceVariable(UIContextMenuContainerViewClass(), "_dimmingView");
    Ivar listView = class_getInstanceVariable(UIContextMenuContainerViewClass(), "_listView");
    Ivar menus = class_getInstanceVariable(UIContextMenuContainerViewClass(), "_menus");
    Ivar configuration = class_getInstanceVariable(UIContextMenuContainerViewClass(), "_configuration");
    Ivar interaction = class_getInstanceVariable(UIContextMenuContainerViewClass(), "_interaction");
    Ivar anchor = class_getInstanceVariable(UIContextMenuContainerViewClass(), "_anchorRect");
};

const ContainerIvars& ivars() { return lookedUpOnce<ContainerIvars>(); }

id initWithFrame(id self, SEL _cmd, CGRect frame)
{
    self = sendSuper<id(CGRect)>(UIContextMenuContainerViewClass(), self, _cmd, frame);
    if (!self)
        return nullptr;
    id effect = send<id(long)>(
        UIBlurEffectClass(), SEL_("effectWithStyle:"), long { UIBlurEffectStyleSystemUltraThinMaterial });
    Ref<Object> dimming
        = adopt(send<id(id)>(send<id()>(UIVisualEffectViewClass(), SEL_("alloc")), SEL_("initWithEffect:"), effect));
    object_setIvar(self, ivars().dimmingView, dimming.get());
    // Subviews stack in the order they are added, so the dimming view has to go in before the
    // list; the other way round it would cover the rows.
    send<void(id)>(self, SEL_("addSubview:"), dimming.get());
    Ref<Object> list = device::makeMenuView(UIContextMenuListViewClass());
    object_setIvar(self, ivars().listView, list.get());
    send<void(id)>(self, SEL_("addSubview:"), list.get());
    object_setIvar(self, ivars().menus, NSMutableArrayNew());
    return self;
}

id listView(id self, SEL) { return object_getIvar(self, ivars().listView); }
id menu(id self, SEL) { return firstObjectOf(object_getIvar(self, ivars().menus)); }
id configuration(id self, SEL) { return object_getIvar(self, ivars().configuration); }
id interaction(id self, SEL) { return weakReferenceTarget(object_getIvar(self, ivars().interaction)); }

void setInteraction(id self, SEL, id interaction, id configuration)
{
    object_setIvar(self, ivars().interaction, interaction ? makeWeakReference(interaction).get() : nullptr);
    object_setIvar(self, ivars().configuration, configuration);
}

// The rect lies inside the object itself, so it is reached through its storage; object_getIvar and
// object_setIvar deal in object pointers. It is all zeros until _setAnchorRect: is sent, as new
// instances are zero-filled.
CGRect& anchor(id self) { return object_ivarStorage<CGRect>(self, ivars().anchor); }
void setAnchorRect(id self, SEL, CGRect rect)
{
    anchor(self) = rect;
    send<void()>(self, SEL_("setNeedsLayout"));
}

// Shows the top of the stack of menus in the list and lays the list out again at its new size.
void showTopMenu(id self)
{
    id menus = object_getIvar(self, ivars().menus);
    const bool submenu = countOf(menus) > 1;
    send<void(id, bool)>(listView(self, nullptr), SEL_("_displayMenu:asSubmenu:"), lastObjectOf(menus), submenu);
    send<void()>(self, SEL_("setNeedsLayout"));
    send<void()>(self, SEL_("layoutIfNeeded"));
}

void displayMenu(id self, SEL, id menu)
{
    if (!menu)
        return;
    addObject(object_getIvar(self, ivars().menus), menu);
    showTopMenu(self);
}

void displayParentMenu(id self, SEL)
{
    id menus = object_getIvar(self, ivars().menus);
    const long long count = countOf(menus);
    if (count < 2)
        return;
    send<void(long long)>(menus, SEL_("removeObjectAtIndex:"), count - 1);
    showTopMenu(self);
}

void dismissMenu(id self, SEL)
{
    if (!send<id()>(self, SEL_("superview")))
        return;
    const Ref<Object> keep(self);
    id presenter = interaction(self, nullptr);
    id delegate = send<id()>(presenter, SEL_("delegate"));
    SEL willEnd = SEL_("contextMenuInteraction:willEndForConfiguration:animator:");
    if (respondsTo(delegate, willEnd))
        send<void(id, id, id)>(delegate, willEnd, presenter, configuration(self, nullptr), nullptr);
    send<void()>(self, SEL_("removeFromSuperview"));
}

void cellTapped(id self, SEL, id cell)
{
    const Ref<Object> element(send<id()>(cell, SEL_("element")));
    if (object_isKindOfClass(element, UIMenuClass())) {
        send<void(id)>(self, SEL_("_displayMenu:"), element.get());
        return;
    }
    send<void()>(self, SEL_("dismissMenu"));
    if (respondsTo(element, SEL_("performWithSender:target:")))
        send<void(id, id)>(element, SEL_("performWithSender:target:"), cell, nullptr);
}

// Where a menu may lie: the container's bounds less its safe area's insets (what the status
// bar and the home indicator cover of it), and a margin inside that.
CGRect roomFor(id self, CGRect bounds)
{
    const UIEdgeInsets safe = safeAreaInsetsOf(self);
    const double top = safe.top + kContextMenuMargin, left = safe.left + kContextMenuMargin;
    return CGRectMake(left, top, std::max(0.0, bounds.size.width - left - safe.right - kContextMenuMargin),
        std::max(0.0, bounds.size.height - top - safe.bottom - kContextMenuMargin));
}

// Below the anchor when the list fits there, else above it when it fits there, else as low as
// the room allows; and from the anchor's leading edge, kept inside the room. A list taller
// than the room is cut to it (and scrolls its rows).
CGRect listFrame(CGRect room, CGRect anchorRect, CGSize size)
{
    size.height = std::min(size.height, room.size.height);
    const double minX = room.origin.x, minY = room.origin.y;
    const double maxX = room.origin.x + room.size.width - size.width;
    const double maxY = room.origin.y + room.size.height - size.height;
    const double x = std::max(minX, std::min(anchorRect.origin.x, maxX));
    const double below = anchorRect.origin.y + anchorRect.size.height + kContextMenuMargin;
    const double above = anchorRect.origin.y - kContextMenuMargin - size.height;
    double y = below;
    if (below > maxY)
        y = above >= minY ? above : std::max(minY, maxY);
    return CGRectMake(x, y, size.width, size.height);
}

void layoutSubviews(id self, SEL)
{
    const CGRect bounds = send<CGRect()>(self, SEL_("bounds"));
    send<void(CGRect)>(object_getIvar(self, ivars().dimmingView), SEL_("setFrame:"), bounds);
    id list = listView(self, nullptr);
    const CGSize size = sizeThatFits(list, bounds.size);
    send<void(CGRect)>(list, SEL_("setFrame:"), listFrame(roomFor(self, bounds), anchor(self), size));
}

id firstTouch(id touches) { return firstObjectOf(allObjectsOf(touches)); }

// The menu keeps every touch it gets: none reaches the views below it.
void keepTouches(id, SEL, id, id) { }

void touchesEnded(id self, SEL, id touches, id event)
{
    id touch = firstTouch(touches);
    id list = listView(self, nullptr);
    const CGPoint point = send<CGPoint(id)>(touch, SEL_("locationInView:"), list);
    if (!pointInside(list, point, event)) {
        send<void()>(self, SEL_("dismissMenu"));
        return;
    }
    id submenuTitle = send<id()>(list, SEL_("submenuTitleView"));
    if (submenuTitle && isDescendantOfView(viewOf(touch), submenuTitle))
        send<void()>(self, SEL_("_displayParentMenu"));
}

} // namespace

Class UIContextMenuContainerViewClass()
{
    static Class cls = defineClass({
        .name = "_UIContextMenuContainerView",
        .superclass = UIViewClass(),
        .ivars = {
            objectIvar("_dimmingView"),
            objectIvar("_listView"),
            objectIvar("_menus"),
            objectIvar("_configuration"),
            objectIvar("_interaction"),
            scalarIvar<CGRect>("_anchorRect"),
        },
        .methods = {
            { "initWithFrame:", initWithFrame },
            { "listView", listView },
            { "menu", menu },
            { "configuration", configuration },
            { "interaction", interaction },
            { "_setInteraction:configuration:", setInteraction },
            { "_setAnchorRect:", setAnchorRect },
            { "_displayMenu:", displayMenu },
            { "_displayParentMenu", displayParentMenu },
            { "dismissMenu", dismissMenu },
            { "_contextMenuCellTapped:", cellTapped },
            { "layoutSubviews", layoutSubviews },
            { "touchesBegan:withEvent:", keepTouches },
            { "touchesMoved:withEvent:", keepTouches },
            { "touchesCancelled:withEvent:", keepTouches },
            { "touchesEnded:withEvent:", touchesEnded },
        },
    });
    return cls;
}
