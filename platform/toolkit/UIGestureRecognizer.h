#pragma once
// Gesture recognisers: objects attached to a view that watch the simulated touches of the
// view's tree and, once the touches make their gesture, send an action to each target with the
// recogniser as the argument.
//
// UIGestureRecognizer messages: initWithTarget:action: id(id, SEL) (none, none: no target yet),
// addTarget:action: void(id, SEL) (targets are held weakly; an action takes no argument or the
// recogniser), removeTarget:action: (none matches all), state/setState: long, view,
// isEnabled/setEnabled: (default yes; a disabled recogniser sees no touches),
// cancelsTouchesInView/setCancelsTouchesInView: (default yes: once the gesture is recognised the
// touched view hears touchesCancelled:withEvent: and no later phase), reset (back to possible,
// sent when the touch is over), and touchesBegan:/Moved:/Ended:/Cancelled:withEvent: that a
// subclass overrides to follow the touch.
//
// setState: moving out of possible into began or ended first asks every view from the touched
// view up to the recogniser's view gestureRecognizerShouldBegin: (UIView answers yes; a
// UIControl answers no for a one-tap recogniser of another view while it handles the touch
// itself); any no makes the state failed. Began, changed, ended and cancelled send the actions.
//
// UITapGestureRecognizer: recognised when the touch ends; numberOfTapsRequired (1; every
// simulated touch is a single tap, so one asking for more fails).
// UILongPressGestureRecognizer: begins once the touch has stayed down minimumPressDuration
// (0.5 s on the run loop's clock), changes as it moves, ends as it lifts; a touch lifted sooner
// fails it.
//
// UIView gains addGestureRecognizer: (takes it from any other view), removeGestureRecognizer:,
// gestureRecognizers (an NSArray, none while empty) and gestureRecognizerShouldBegin: bool(id).
#include "platform/runtime/Send.h"

Class UIGestureRecognizerClass();
Class UITapGestureRecognizerClass();
Class UILongPressGestureRecognizerClass();

enum UIGestureRecognizerState : long {
    UIGestureRecognizerStatePossible = 0,
    UIGestureRecognizerStateBegan = 1,
    UIGestureRecognizerStateChanged = 2,
    UIGestureRecognizerStateEnded = 3,
    UIGestureRecognizerStateCancelled = 4,
    UIGestureRecognizerStateFailed = 5,
    UIGestureRecognizerStateRecognized = UIGestureRecognizerStateEnded,
};
