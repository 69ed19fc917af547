/*
 * Turns the touches on a view into control events and sends each event to the matching rows of a
 * target table. A touch handler first updates the flags, then the highlight, and last sends
 * _sendActionsForEvents:withEvent:, which walks the table and sends sendAction:to:forEvent: for
 * each row that matches. The _touchActive flag ties the handlers together: touchesBegan sets it on
 * an enabled control, the end or a cancel clears it, and while it is clear the other handlers pass
 * their touches to the superclass.
 */
#include "platform/toolkit/UIControl.h"

#include "platform/foundation/CollectionMessages.h"
#include "platform/foundation/Geometry.h"
#include "platform/foundation/NSArray.h"
#include "platform/foundation/NSString.h"
#include "platform/runtime/ClassTable.h"
#include "platform/runtime/LookedUpOnce.h"
#include "platform/runtime/ObjectMessages.h"
#include "platform/toolkit/ControllerMessages.h"
#include "platform/toolkit/UIGestureRecognizer.h"
#include "platform/toolkit/UIView.h"
#include "platform/toolkit/ViewMessages.h"
#include "platform/toolkit/ViewTouches.h"
#include "platform/toolkit/internal/ControlTargets.h"

#include <algorithm>
#include <string>

namespace {

// _tracking and _touchActive are separate because a subclass can stop tracking while the touch
// goes on: the first decides whether tracking messages go out, the second whether the control
// handles the touch at all. The names must match those given to defineClass below.
struct ControlIvars {
    Ivar targets = class_getInstanceVariable(UIControlClass(), "_targetTable");
    Ivar disabled = class_getInstanceVariable(UIControlClass(), "_disabled");
    Ivar selected = class_getInstanceVariable(UIControlClass(), "_selected");
    Ivar highlighted = class_getInstanceVariable(UIControlClass(), "_highlighted");
    Ivar tracking = class_getInstanceVariable(UIControlClass(), "_tracking");
    Ivar touchInside = class_getInstanceVariable(UIControlClass(), "_touchInside");
    Ivar touchActive = class_getInstanceVariable(UIControlClass(), "_touchActive");
};

const ControlIvars& ivars() { return lookedUpOnce<ControlIvars>(); }

// Gives a reference into the object's own storage, so the same call serves to read and to assign.
bool& flag(id self, Ivar ivar) { return object_ivarStorage<bool>(self, ivar); }

// The table is made when the first target is added. Readers pass false and so can get null, which
// the loops below hand on to controlActions for a control without targets.
id targetTable(id self, bool create)
{
    id table = object_getIvar(self, ivars().targets);
    if (!table && create) {
        Ref<Object> made = device::makeControlTargetTable();
        object_setIvar(self, ivars().targets, made);
        table = made;
    }
    return table;
}

// ---- Target and action -------------------------------------------------------------------

void addTarget(id self, SEL, id target, SEL action, unsigned long events)
{
    // A row without an action or without events could not send anything, so it does not even cause
    // a table to be made.
    if (!action || !events)
        return;
    device::addControlTarget(targetTable(self, true), target, action, events);
}

void removeTarget(id self, SEL, id target, SEL action, unsigned long events)
{
    if (id table = targetTable(self, false))
        device::removeControlTarget(table, target, action, events);
}

id allTargets(id self, SEL)
{
    // Being a set, it holds a target once however many rows name it.
    id targets = send<id()>(objc_getClass("NSMutableSet"), SEL_("set"));
    for (const device::ControlAction& row : device::controlActions(targetTable(self, false))) {
        if (row.target)
            addObject(targets, row.target.get());
    }
    return targets;
}

unsigned long allControlEvents(id self, SEL)
{
    unsigned long events = 0;
    for (const device::ControlAction& row : device::controlActions(targetTable(self, false)))
        events |= row.events;
    return events;
}

id actionsForTarget(id self, SEL, id target, unsigned long event)
{
    id names = NSMutableArrayNew();
    for (const device::ControlAction& row : device::controlActions(targetTable(self, false))) {
        // The event is tested as a mask, so one shared bit is enough: a row registered for
        // TouchDown and TouchUpInside (1 + 64 = 65) matches 64. Asking with a null target finds
        // the rows that have none.
        if (row.target.get() == target && (row.events & event))
            addObject(names, NSStr(sel_getName(row.action)));
    }
    // Callers get null, not an empty array, when no row matches.
    return countOf(names) ? names : nullptr;
}

// Who gets an action sent to no target: the first view from the control up that answers it,
// or the view controller whose view that is.
id responderFor(id control, SEL action)
{
    // The walk starts at the control itself, so a control that answers the action gets it before
    // its superviews do.
    for (id view = control; view; view = send<id()>(view, SEL_("superview"))) {
        if (respondsTo(view, action))
            return view;
        id controller = send<id()>(view, SEL_("_viewControllerForAncestor"));
        // The controller found may belong to a view further up. Comparing its view with the
        // current one makes it wait its turn, after the views below its own view and that view
        // itself.
        if (controller && viewOf(controller) == view && respondsTo(controller, action))
            return controller;
    }
    return nullptr;
}

void sendAction(id self, SEL, SEL action, id target, id event)
{
    if (!action)
        return;
    // A given target is used without asking whether it answers the action; only the search for a
    // receiver makes that test.
    id receiver = target ? target : responderFor(self, action);
    if (!receiver)
        return;
    const std::string name = sel_getName(action);
    // The number of colons picks the signature for the call, which must match what the method
    // expects: "save" gets nothing, "save:" the sender, "save:event:" the sender and the event.
    switch (std::count(name.begin(), name.end(), ':')) {
    case 0: send<void()>(receiver, action); break;
    case 1: send<void(id)>(receiver, action, self); break;
    case 2: send<void(id, id)>(receiver, action, self, event); break;
    default:
        runtimeFatal(
            "-[UIControl sendAction:to:forEvent:]: an action takes at most the sender and the event, not " + name);
    }
}

// Sends the action of every row registered for any of `events`. The rows are taken first, so
// an action that changes the table affects only later sends.
void sendActions(id self, unsigned long events, id event)
{
    for (const device::ControlAction& row : device::controlActions(targetTable(self, false))) {
        // Sent as a message and not called directly, so a subclass that overrides it sees each
        // action on its way out.
        if (row.events & events)
            send<void(SEL, id, id)>(self, SEL_("sendAction:to:forEvent:"), row.action, row.target.get(), event);
    }
}

// There is no touch event here, so an action with two arguments gets null for the second. This
// goes straight to the table and does not pass through _sendActionsForEvents:withEvent:, so an
// override of that message sees the touch events but not these.
void sendActionsForControlEvents(id self, SEL, unsigned long events) { sendActions(self, events, nullptr); }

void sendActionsForEvents(id self, SEL, unsigned long events, id event) { sendActions(self, events, event); }

// The events of the control's own touch handling go out through a message, so a subclass can
// take one for itself (a button whose menu is its primary action takes the touch up inside).
void sendTouchEvents(id self, unsigned long events, id event)
{
    send<void(unsigned long, id)>(self, SEL_("_sendActionsForEvents:withEvent:"), events, event);
}

// ---- State -------------------------------------------------------------------------------

bool isEnabled(id self, SEL) { return !flag(self, ivars().disabled); }
// Kept inverted, so that the zeroed storage of a new control means enabled. Disabling during a
// touch does not end it: the later handlers look at _touchActive, not at this flag.
void setEnabled(id self, SEL, bool enabled) { flag(self, ivars().disabled) = !enabled; }
bool isSelected(id self, SEL) { return flag(self, ivars().selected); }
void setSelected(id self, SEL, bool selected) { flag(self, ivars().selected) = selected; }
bool isHighlighted(id self, SEL) { return flag(self, ivars().highlighted); }
void setHighlighted(id self, SEL, bool highlighted) { flag(self, ivars().highlighted) = highlighted; }
bool isTracking(id self, SEL) { return flag(self, ivars().tracking); }
bool isTouchInside(id self, SEL) { return flag(self, ivars().touchInside); }

// Read from the control's own flags, as the device does, so a subclass's getter of the same
// name (a switch's own isEnabled) does not change what state the control is in.
unsigned long state(id self, SEL)
{
    // The bits add up: a control both highlighted (1) and selected (4) answers 5. Normal is 0 and
    // remains only when no flag is set.
    unsigned long state = UIControlStateNormal;
    if (flag(self, ivars().highlighted))
        state |= UIControlStateHighlighted;
    if (flag(self, ivars().disabled))
        state |= UIControlStateDisabled;
    if (flag(self, ivars().selected))
        state |= UIControlStateSelected;
    return state;
}

// Default answer to both the begin and the continue message, so tracking lasts for the whole touch
// unless a subclass says no.
bool yes(id, SEL, id, id) { return true; }
void nothingWithTouch(id, SEL, id, id) { }
void nothingWithEvent(id, SEL, id) { }

// ---- Gestures ---------------------------------------------------------------------------

// A tap on a control is the control's own: while its touch handling has the touch, a one-tap
// recogniser of another view (a superview's, say) may not begin.
bool gestureRecognizerShouldBegin(id self, SEL, id recognizer)
{
    // Recognisers on the control itself are not held back, even while it handles a touch.
    if (!flag(self, ivars().touchActive) || viewOf(recognizer) == self)
        return true;
    // The class is tested first because numberOfTapsRequired is a question for tap recognisers.
    // One that needs two taps may still begin.
    const bool singleTap = object_isKindOfClass(recognizer, UITapGestureRecognizerClass())
        && send<unsigned long()>(recognizer, SEL_("numberOfTapsRequired")) == 1;
    return !singleTap;
}

// ---- Touches -----------------------------------------------------------------------------

id firstTouch(id touches) { return firstObjectOf(allObjectsOf(touches)); }

bool touchIsInside(id self, id touch, id event)
{
    // The point is asked for in the control's own coordinates, which is what pointInside is given
    // along with the control.
    const CGPoint point = send<CGPoint(id)>(touch, SEL_("locationInView:"), self);
    return pointInside(self, point, event);
}

void setHighlightedIfChanged(id self, bool highlighted)
{
    // Both go out as messages, so a subclass's own getter and setter are used. The setter is sent
    // just on a change, so a drag that stays inside does not repeat it at each move.
    if (send<bool()>(self, SEL_("isHighlighted")) != highlighted)
        send<void(bool)>(self, SEL_("setHighlighted:"), highlighted);
}

void touchesBegan(id self, SEL _cmd, id touches, id event)
{
    // A control handles one touch at a time: a touch that comes down while another is active goes
    // to the superclass, as on a disabled control.
    if (flag(self, ivars().disabled) || flag(self, ivars().touchActive)) {
        sendSuper<void(id, id)>(UIControlClass(), self, _cmd, touches, event);
        return;
    }
    id touch = firstTouch(touches);
    // Set before the tracking message, so an override of it already finds isTouchInside true,
    // while isTracking turns true only with its answer. An answer of no stops the tracking
    // messages, but the highlight and TouchDown still follow.
    flag(self, ivars().touchActive) = true;
    flag(self, ivars().touchInside) = true;
    flag(self, ivars().tracking) = send<bool(id, id)>(self, SEL_("beginTrackingWithTouch:withEvent:"), touch, event);
    setHighlightedIfChanged(self, true);
    sendTouchEvents(self, UIControlEventTouchDown, event);
}

void touchesMoved(id self, SEL _cmd, id touches, id event)
{
    if (!flag(self, ivars().touchActive)) {
        sendSuper<void(id, id)>(UIControlClass(), self, _cmd, touches, event);
        return;
    }
    id touch = firstTouch(touches);
    // Read before the flag is overwritten below, since the choice between drag, enter and exit
    // needs both the old and the new position.
    const bool wasInside = flag(self, ivars().touchInside);
    const bool inside = touchIsInside(self, touch, event);
    // Once the answer is no the flag stays false for the rest of the touch, as the question is put
    // only while it is true.
    if (flag(self, ivars().tracking))
        flag(self, ivars().tracking)
            = send<bool(id, id)>(self, SEL_("continueTrackingWithTouch:withEvent:"), touch, event);
    // Updated after the tracking message, so an override that asks isTouchInside there still gets
    // the position of the previous move.
    flag(self, ivars().touchInside) = inside;
    setHighlightedIfChanged(self, inside);
    // A finger that leaves, moves on outside and comes back sends TouchDragExit, TouchDragOutside
    // and then TouchDragEnter; TouchDragInside follows with the next move inside.
    unsigned long events;
    if (inside)
        events = wasInside ? UIControlEventTouchDragInside : UIControlEventTouchDragEnter;
    else
        events = wasInside ? UIControlEventTouchDragExit : UIControlEventTouchDragOutside;
    sendTouchEvents(self, events, event);
}

void touchesEnded(id self, SEL _cmd, id touches, id event)
{
    if (!flag(self, ivars().touchActive)) {
        sendSuper<void(id, id)>(UIControlClass(), self, _cmd, touches, event);
        return;
    }
    id touch = firstTouch(touches);
    const bool inside = touchIsInside(self, touch, event);
    // Sent while the flags still stand, so an override finds isTracking true.
    if (flag(self, ivars().tracking))
        send<void(id, id)>(self, SEL_("endTrackingWithTouch:withEvent:"), touch, event);
    // The flags and the highlight are settled before the event goes out, so an action that asks
    // the control about its state finds the touch already over.
    flag(self, ivars().tracking) = false;
    flag(self, ivars().touchActive) = false;
    // Not cleared here: isTouchInside goes on telling where the finger lifted until the next touch
    // or a cancel.
    flag(self, ivars().touchInside) = inside;
    setHighlightedIfChanged(self, false);
    sendTouchEvents(self, inside ? UIControlEventTouchUpInside : UIControlEventTouchUpOutside, event);
}

void touchesCancelled(id self, SEL _cmd, id touches, id event)
{
    if (!flag(self, ivars().touchActive)) {
        sendSuper<void(id, id)>(UIControlClass(), self, _cmd, touches, event);
        return;
    }
    // As at the end of a touch, the tracking message comes first, then the flags, the highlight
    // and the event. The finger's position is not looked at, and _touchInside is always cleared.
    if (flag(self, ivars().tracking))
        send<void(id)>(self, SEL_("cancelTrackingWithEvent:"), event);
    flag(self, ivars().tracking) = false;
    flag(self, ivars().touchActive) = false;
    flag(self, ivars().touchInside) = false;
    setHighlightedIfChanged(self, false);
    sendTouchEvents(self, UIControlEventTouchCancel, event);
}

} // namespace

Class UIControlClass()
{
    // The lambda runs once, on the first call, so installViewTouches is called a single time from
    // here and before the class is defined.
    static Class cls = [] {
        device::installViewTouches();
        return defineClass({
            .name = "UIControl",
            .superclass = UIViewClass(),
            .ivars = {
                objectIvar("_targetTable"),
                scalarIvar<bool>("_disabled"),
                scalarIvar<bool>("_selected"),
                scalarIvar<bool>("_highlighted"),
                scalarIvar<bool>("_tracking"),
                scalarIvar<bool>("_touchInside"),
                scalarIvar<bool>("_touchActive"),
            },
            .methods = {
                { "addTarget:action:forControlEvents:", addTarget },
                { "removeTarget:action:forControlEvents:", removeTarget },
                { "allTargets", allTargets },
                { "allControlEvents", allControlEvents },
                { "actionsForTarget:forControlEvent:", actionsForTarget },
                { "sendActionsForControlEvents:", sendActionsForControlEvents },
                { "sendAction:to:forEvent:", sendAction },
                { "_sendActionsForEvents:withEvent:", sendActionsForEvents },
                { "isEnabled", isEnabled },
                { "setEnabled:", setEnabled },
                { "isSelected", isSelected },
                { "setSelected:", setSelected },
                { "isHighlighted", isHighlighted },
                { "setHighlighted:", setHighlighted },
                { "isTracking", isTracking },
                { "isTouchInside", isTouchInside },
                { "state", state },
                { "beginTrackingWithTouch:withEvent:", yes },
                { "continueTrackingWithTouch:withEvent:", yes },
                { "endTrackingWithTouch:withEvent:", nothingWithTouch },
                { "cancelTrackingWithEvent:", nothingWithEvent },
                { "gestureRecognizerShouldBegin:", gestureRecognizerShouldBegin },
                { "touchesBegan:withEvent:", touchesBegan },
                { "touchesMoved:withEvent:", touchesMoved },
                { "touchesEnded:withEvent:", touchesEnded },
                { "touchesCancelled:withEvent:", touchesCancelled },
            },
        });
    }();
    return cls;
}
