#pragma once
// _UIContextMenuCell: one row of a context menu's list, showing a menu element (an action or
// a submenu): its title in a label and its symbol in an image view at the trailing end. A row
// is a control: a touch up inside sends _contextMenuCellTapped: (with the row) up the view
// chain, where the menu's container answers it. It owns its label and image view and holds its
// element.
//
// Messages (beyond UIControl's): element/setElement: (the label and image view follow),
// titleLabel, imageView, layoutSubviews.
#include "platform/runtime/Send.h"

Class UIContextMenuCellClass();
