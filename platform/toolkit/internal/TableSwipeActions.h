#pragma once
// A table's swipe actions, driven by the table's own touch handling (see UITableView.h).
//
// A touch that begins on a row and moves sideways past a few points becomes a swipe: the
// table asks its delegate for that edge's configuration (leading when the finger moves right,
// trailing when it moves left) and, when there are actions, adds one UISwipeActionButton per
// action to the row's cell. The cell's content follows the finger and the buttons fill the
// strip it uncovers. On release the row opens to the buttons' width, closes, or, after a full
// swipe the configuration allows, runs its first action. A tap on a button runs that action's
// handler; calling the completion it is handed closes the row. A touch that begins on the
// table while a row is open only closes it.
//
// The state lives in a private tracker object the table keeps in its "_swipeActions" ivar,
// made on the first touch; it holds the open row's cell, configuration and buttons.
#include "platform/foundation/Geometry.h"
#include "platform/runtime/Send.h"

namespace device {

// A touch began on `table` at `point` (the table's coordinates) over `cell` (or none).
// Answers true when the touch only closes an open row: the table then neither highlights
// nor selects.
bool tableSwipeTouchBegan(id table, id cell, CGPoint point);

// The finger moved. Answers true once the touch is a swipe (or a closing touch): the table
// then drops the row's highlight and selects nothing when it ends.
bool tableSwipeTouchMoved(id table, CGPoint point);

// The touch ended, or was cancelled (which closes a row the touch was swiping).
void tableSwipeTouchEnded(id table, bool cancelled);

// Closes the open row, if any: its content slides back and its buttons go.
void closeTableSwipeActions(id table);

// Lays the open row's buttons out again, after the table has laid its rows out.
void layoutTableSwipeActions(id table);

} // namespace device
