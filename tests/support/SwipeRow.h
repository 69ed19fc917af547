#pragma once
// Swiping a table row with the simulated finger, as a user would: down in the middle of the
// row, sideways by `distance` in a few moves (positive: to the right, revealing the leading
// actions), and up unless `lift` is false. Returns whether every phase was sent.
#include "platform/foundation/Geometry.h"
#include "platform/toolkit/TableMessages.h"
#include "platform/toolkit/TouchSimulation.h"

inline bool swipeRow(id table, id indexPath, double distance, bool lift = true)
{
    id cell = cellForRowAtIndexPath(table, indexPath);
    if (!cell)
        return false;
    const CGRect frame = send<CGRect()>(cell, sel("frame"));
    const CGPoint start { frame.origin.x + frame.size.width / 2, frame.origin.y + frame.size.height / 2 };
    if (!device::simulateTouch(table, start, device::TouchPhase::Began))
        return false;
    constexpr int kMoves = 4;
    CGPoint point = start;
    for (int move = 1; move <= kMoves; ++move) {
        point.x = start.x + distance * move / kMoves;
        if (!device::simulateTouch(table, point, device::TouchPhase::Moved))
            return false;
    }
    return !lift || device::simulateTouch(table, point, device::TouchPhase::Ended);
}
