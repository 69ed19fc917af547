#pragma once
// Layout passes and the process's windows.
//
// A layout pass over a view tree (a window's, or any view's for layoutIfNeeded) settles in one
// pass, in three steps. It solves the tree's active constraints into frames, so a view's
// layoutSubviews (and whatever replaces it) finds its subviews where their constraints put
// them. Then it lays out every view of the tree, parents before children: the view hears
// layoutSubviews (a view controller whose view it is hears viewWillLayoutSubviews before and
// viewDidLayoutSubviews after), then the constraints of its direct subviews are solved again
// with the frames as they are now, so the frames it placed by hand reach the constraints that
// refer to them before the subviews lay out. Last it sends layoutSublayers to every layer of
// the tree's layer tree, parents first.
#include "platform/runtime/Send.h"

#include <vector>

namespace device {

// Runs one layout pass over `rootView`'s tree. Asked again for a view whose tree a pass is
// laying out right now (from a layoutSubviews, say), it does nothing: that pass covers it.
void runLayoutPass(id rootView);

// The windows alive in this process, in the order they were made. The list does not own
// them: whoever makes a window keeps it, and a window that goes leaves the list.
std::vector<id> allWindows();

} // namespace device
