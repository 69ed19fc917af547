#pragma once
// UISwipeActionsConfiguration: the actions a table row shows on one edge when swiped, as a
// table delegate answers them (see UITableView.h). The first action sits at the edge.
//
// Messages: class configurationWithActions: id(id NSArray of UIContextualAction)
// (autoreleased; the array is copied), actions, performsFirstActionWithFullSwipe /
// setPerformsFirstActionWithFullSwipe: bool (default yes: a swipe across most of the row
// runs the first action).
#include "platform/runtime/Send.h"

Class UISwipeActionsConfigurationClass();
