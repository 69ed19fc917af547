#pragma once
// NSIndexPath: an immutable (section, row) pair naming a row of a table.
//
// Messages:
// - class: indexPathForRow:inSection: id(long, long) (autoreleased).
// - row, section: long; isEqual: (same section and row), hash (equal paths hash alike),
//   compare: long (-1, 0, 1 ordering by section, then row), copy (the path itself).
#include "platform/runtime/Send.h"

Class NSIndexPathClass();

// A new autoreleased path.
id NSIndexPathMake(long row, long section);
