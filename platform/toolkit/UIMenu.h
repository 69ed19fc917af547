#pragma once
// UIMenu: a titled list of menu elements, actions and submenus (a UIMenu child is a submenu,
// opened in place of its parent when its row is tapped). A menu holds a copy of its children
// array.
//
// Messages (beyond UIMenuElement's): class menuWithTitle:children: id(id, id) and
// menuWithTitle:image:identifier:options:children: id(id, id, id, unsigned long, id)
// (autoreleased; no children: an empty menu), identifier, options unsigned long, children
// (NSArray).
#include "platform/runtime/Send.h"

Class UIMenuClass();

enum UIMenuOptions : unsigned long {
    UIMenuOptionsDisplayInline = 1UL << 0,
    UIMenuOptionsDestructive = 1UL << 1,
    UIMenuOptionsSingleSelection = 1UL << 5,
};
