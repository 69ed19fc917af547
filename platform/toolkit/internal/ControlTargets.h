#pragma once
// The target-action table of one control: which action goes to which target for which control
// events. It is a private runtime object ("_UIControlTargetTable") that the control holds in a
// strong ivar, so it goes when the control goes. Targets are held weakly, as the device holds
// them: a target that has been deallocated simply stops receiving actions.
#include "platform/runtime/Send.h"

#include <vector>

namespace device {

// One row as a caller sees it: `target` none means "the first responder that handles it".
struct ControlAction {
    Ref<Object> target;
    SEL action { nullptr };
    unsigned long events { 0 };
};

// A new, empty table (+1).
Ref<Object> makeControlTargetTable();

// Adds `events` for (target, action); a pair already present gets the events added to its own.
void addControlTarget(id table, id target, SEL action, unsigned long events);

// Takes `events` away from every row matching `target` (none matches every target) and
// `action` (null matches every action); rows left without events go.
void removeControlTarget(id table, id target, SEL action, unsigned long events);

// The rows whose target is still alive, in the order they were first added.
std::vector<ControlAction> controlActions(id table);

} // namespace device
