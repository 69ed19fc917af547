#pragma once
// UISwipeActionButton: the button a table shows for one revealed swipe action, beside the
// row's content (see UITableView.h). Its colour is painted by a background view behind the
// title and image, so that hiding that view leaves only the action's symbol and title.
//
// Messages (beyond UIButton's):
// - backgroundView: a plain view filling the button, behind its content.
// - setBackgroundColor: colours the background view; the button itself stays clear. The
//   table applies each action's colour with this message only.
#include "platform/runtime/Send.h"

Class UISwipeActionButtonClass();
