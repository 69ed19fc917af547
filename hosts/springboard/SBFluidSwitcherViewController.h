#pragma once
// SBFluidSwitcherViewController: the app switcher. A UIViewController subclass whose view
// shows the open apps as cards: view -> `_contentView` -> `_appLayoutView` (one card, rounded)
// -> `_widgetHostView` (the card's page), each held strongly by the controller as well as by
// its superview. A widget shown on the card's page is four views below the switcher's view,
// so the controller owning its fourth ancestor is the switcher.
//
// Its own behaviour: viewDidLoad builds the card tree. The controller lives as its window (or
// whoever made it) keeps it.
#include "platform/runtime/Send.h"

Class SBFluidSwitcherViewControllerClass();

// The page of the switcher's card, into which a widget container goes (loads the view).
id SBFluidSwitcherViewControllerWidgetHostView(id switcher);
