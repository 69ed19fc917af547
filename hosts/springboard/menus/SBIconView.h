#pragma once
// SBIconView: an app icon on the home screen that opens the app's context menu on a long
// press. A UIView subclass holding its icon image view (an SBIconImageView filling it) and a
// UIContextMenuInteraction, whose delegate it is.
//
// Messages (beyond UIView's): initWithFrame:, contextMenuInteraction:configurationForMenuAtLocation:
// (the app's menu: its name as the title, "Edit Home Screen", the "Share App" submenu of "Copy
// Link" and "Messages", and "Remove App").
#include "platform/foundation/Geometry.h"
#include "platform/runtime/Send.h"

Class SBIconViewClass();

// A new icon view at `frame` for the app named `appName`, its image showing `symbolName` over
// `colour`.
id SBIconViewMake(CGRect frame, const char* appName, const char* symbolName, id colour);
