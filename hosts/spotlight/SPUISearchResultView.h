#pragma once
// SPUISearchResultView: one app among Spotlight's results, its icon above its name, that opens
// the app's context menu on a long press. A UIView subclass holding its icon image view (the
// home screen's SBIconImageView, which Spotlight shares), its name label and a
// UIContextMenuInteraction, whose delegate it is.
//
// Messages (beyond UIView's): initWithFrame:, contextMenuInteraction:configurationForMenuAtLocation:
// (the app's menu: its name as the title, "Open", the "Share App" submenu of "Copy Link" and
// "Messages", and "Hide in Search").
#include "platform/foundation/Geometry.h"
#include "platform/runtime/Send.h"

Class SPUISearchResultViewClass();

// The side of a result's icon; its name lies below it.
inline constexpr double kSearchResultIconSide = 60;

// A new result at `origin` for the app named `appName`, its icon showing `symbolName` over
// `colour`.
id SPUISearchResultViewMake(CGPoint origin, const char* appName, const char* symbolName, id colour);
