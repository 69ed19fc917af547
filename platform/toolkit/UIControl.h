#pragma once
// UIControl: a view that turns touches into control events and sends an action to each
// target registered for an event. A control holds its target-action table; targets are held
// weakly (see internal/ControlTargets.h).
//
// Messages (beyond UIView's):
// - targets: addTarget:action:forControlEvents: void(id, SEL, unsigned long) (a pair added
//   again gains the new events; no target means the first view up the chain, or its view
//   controller, that answers the action), removeTarget:action:forControlEvents: (no target
//   or no action matches all), allTargets (NSSet), allControlEvents unsigned long,
//   actionsForTarget:forControlEvent: id(id, unsigned long) (NSArray of selector names, or
//   none), sendActionsForControlEvents: void(unsigned long), sendAction:to:forEvent:
//   void(SEL, id, id). An action takes no argument, the sender, or the sender and the event,
//   as its selector's colons say. The events of the control's own touch handling go out
//   through _sendActionsForEvents:withEvent: void(unsigned long, id), which a subclass may
//   override to take some of them for itself.
// - state: isEnabled/setEnabled: (default yes), isSelected/setSelected:,
//   isHighlighted/setHighlighted:, isTracking, isTouchInside, state unsigned long (the
//   UIControlState bits).
// - tracking, sent by the control's own touch handling and meant to be overridden:
//   beginTrackingWithTouch:withEvent: bool(id, id) (yes), continueTrackingWithTouch:withEvent:
//   bool(id, id) (yes), endTrackingWithTouch:withEvent: void(id, id),
//   cancelTrackingWithEvent: void(id).
//
// Touches: touchesBegan: sends TouchDown and highlights; each move sends TouchDragInside or
// TouchDragOutside, or TouchDragEnter / TouchDragExit when the finger crosses the control's
// bounds (the highlight follows); the end sends TouchUpInside or TouchUpOutside; a cancel sends
// TouchCancel. Tracking messages go out only while tracking (begin answered yes, continue has
// not answered no); events go out for every touch that began on an enabled control. A
// disabled control passes touches on to its superview, as a plain view does.
//
// Gestures: gestureRecognizerShouldBegin: answers no for a one-tap recogniser of another view
// while the control handles the touch itself, so a tap on an enabled control does not also
// fire a tap recogniser of its superview (other recognisers, and any while the control is
// disabled, are not held back).
#include "platform/runtime/Send.h"

Class UIControlClass();

enum UIControlEvents : unsigned long {
    UIControlEventTouchDown = 1UL << 0,
    UIControlEventTouchDownRepeat = 1UL << 1,
    UIControlEventTouchDragInside = 1UL << 2,
    UIControlEventTouchDragOutside = 1UL << 3,
    UIControlEventTouchDragEnter = 1UL << 4,
    UIControlEventTouchDragExit = 1UL << 5,
    UIControlEventTouchUpInside = 1UL << 6,
    UIControlEventTouchUpOutside = 1UL << 7,
    UIControlEventTouchCancel = 1UL << 8,
    UIControlEventValueChanged = 1UL << 12,
    UIControlEventPrimaryActionTriggered = 1UL << 13,
    UIControlEventEditingDidBegin = 1UL << 16,
    UIControlEventEditingChanged = 1UL << 17,
    UIControlEventEditingDidEnd = 1UL << 18,
    UIControlEventEditingDidEndOnExit = 1UL << 19,
    UIControlEventAllTouchEvents = 0x00000FFFUL,
    UIControlEventAllEditingEvents = 0x000F0000UL,
    UIControlEventApplicationReserved = 0x0F000000UL,
    UIControlEventSystemReserved = 0xF0000000UL,
    UIControlEventAllEvents = 0xFFFFFFFFUL,
};

enum UIControlState : unsigned long {
    UIControlStateNormal = 0,
    UIControlStateHighlighted = 1UL << 0,
    UIControlStateDisabled = 1UL << 1,
    UIControlStateSelected = 1UL << 2,
    UIControlStateFocused = 1UL << 3,
};
