#pragma once
// UINavigationItem and UIBarButtonItem: what a navigation bar shows for one view controller.
//
// UINavigationItem messages: initWithTitle: id(id), title/setTitle: (copied),
// largeTitleDisplayMode/setLargeTitleDisplayMode: long (0 automatic, 1 always, 2 never),
// rightBarButtonItems/setRightBarButtonItems: (an array, copied; none means empty),
// rightBarButtonItem/setRightBarButtonItem: (the first of them; setting one replaces them all).
//
// UIBarButtonItem messages: initWithCustomView: id(id), initWithTitle:style:target:action:
// id(id, long, id, SEL), customView, title/setTitle:, style, target/setTarget: (held weakly),
// action/setAction: SEL. _sendAction sends the action to the target with the item as sender.
#include "platform/runtime/Send.h"

Class UINavigationItemClass();
Class UIBarButtonItemClass();

inline constexpr long UINavigationItemLargeTitleDisplayModeAutomatic = 0;
inline constexpr long UINavigationItemLargeTitleDisplayModeAlways = 1;
inline constexpr long UINavigationItemLargeTitleDisplayModeNever = 2;

inline constexpr long UIBarButtonItemStylePlain = 0;
