#pragma once
// SBHLibraryCategoryIconViewController: the category icon of one App Library pod, the small
// square of four more apps of the category. A UIViewController subclass whose view (the size
// of a library icon) holds, strongly, the icon's rounded background (`_backgroundView`,
// answered by backgroundView) and the four small app icons above it.
//
// Its own behaviour: init names the category ("Suggestions"); viewDidLoad builds the view;
// viewWillAppear: gives the background its fill and outline again each time it appears.
#include "platform/runtime/Send.h"

Class SBHLibraryCategoryIconViewControllerClass();

inline constexpr double kLibraryIconSide = 72;
