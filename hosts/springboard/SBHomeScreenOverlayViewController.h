#pragma once
// SBHomeScreenOverlayViewController: the overlay that slides over the home screen with the
// widget list. A UIViewController subclass whose view holds, strongly, a full-screen material
// behind the widgets (`_backgroundView`, recipe 5 "overlayBackground", answered by
// backgroundView) and a column of widgets above it.
//
// Its own behaviour: viewDidLoad builds the view; _updateBackgroundView gives the background
// the host's look for the overlay's presentation (recipe 5, following the appearance,
// weighting 1 when fully shown, the "homeScreenOverlay" group); the controller sends it when
// its view is about to appear and after each layout of its view.
#include "platform/runtime/Send.h"

Class SBHomeScreenOverlayViewControllerClass();
