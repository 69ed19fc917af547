#pragma once
// UIContextualAction: one action a table row offers when swiped, shown as a button beside the
// row's content (see UITableView.h). A tap on the button, or a full swipe when the
// configuration allows it, runs the handler.
//
// Messages: class contextualActionWithStyle:title:handler: id(long, id, id) (autoreleased;
// the handler is a void(id action, id sourceView, id completionHandler) block, or none, and
// the completion a void(bool) block the handler calls when it is done), style long, title,
// image/setImage:, backgroundColor/setBackgroundColor: (by default the system red for a
// destructive action and the system grey for a normal one).
#include "platform/runtime/Send.h"

Class UIContextualActionClass();

// The handler block the action was made with, or none.
id UIContextualActionHandler(id action);

enum UIContextualActionStyle : long {
    UIContextualActionStyleNormal = 0,
    UIContextualActionStyleDestructive = 1,
};
