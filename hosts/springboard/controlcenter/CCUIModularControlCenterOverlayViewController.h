#pragma once
// CCUIModularControlCenterOverlayViewController: Control Center as it lies over the home
// screen. A view controller whose view (the size of the main screen) is backed by a material of
// the "modulesBackground" recipe filling it; the modules are laid on that view, and the
// modules that are view controllers of their own are its children.
//
// Its own behaviour: loadView makes the view with its backdrop (`_backdropView`, held
// strongly).
#include "platform/runtime/Send.h"

Class CCUIModularControlCenterOverlayViewControllerClass();
