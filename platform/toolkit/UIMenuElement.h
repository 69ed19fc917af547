#pragma once
// UIMenuElement: what a menu lists, the common part of an action (UIAction) and a submenu
// (UIMenu). Elements are made once and then only read; an element holds copies of its title
// and its image.
//
// Messages: title, image (none: a row without a symbol).
#include "platform/runtime/Send.h"

Class UIMenuElementClass();

namespace device {

// Gives a freshly made element its title (copied) and image.
void setMenuElementContent(id element, id title, id image);

} // namespace device
