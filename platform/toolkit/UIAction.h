#pragma once
// UIAction: a menu element that runs a handler when its row is tapped. An action holds its
// handler block and a copy of its identifier.
//
// Messages (beyond UIMenuElement's): class actionWithTitle:image:identifier:handler:
// id(id, id, id, id) (autoreleased; the handler is a void(id action) block, or none),
// identifier, performWithSender:target: void(id, id) (runs the handler with the action; the
// menu sends it when the action's row is tapped).
#include "platform/runtime/Send.h"

Class UIActionClass();
