/*
 * Stores a control's target-action rows in a vector inside a runtime object. Adding, removing and
 * listing each prune rows with dead targets first, then work on what is left. Event sets are bit
 * masks, so they are merged and cut down with bit operations.
 */
#include "platform/toolkit/internal/ControlTargets.h"

#include "platform/runtime/ClassTable.h"

#include <algorithm>

namespace {

struct TargetRow {
    Weak<Object> target;
    // Tells a row added without a target from one whose target has died, as the weak reference
    // reads null in both.
    bool hasTarget { false };
    SEL action { nullptr };
    unsigned long events { 0 };
};

struct TargetTableObject : Object {
    std::vector<TargetRow> rows;
};

Class targetTableClass()
{
    static Class cls = defineClass({
        .name = "_UIControlTargetTable",
        .superclass = objc_getClass("NSObject"),
        .native = nativeLayoutOf<TargetTableObject>(),
    });
    return cls;
}

std::vector<TargetRow>& rowsOf(id table) { return static_cast<TargetTableObject*>(table)->rows; }

// Rows whose target died are dropped whenever the table is touched.
void pruneDead(std::vector<TargetRow>& rows)
{
    std::erase_if(rows, [](const TargetRow& row) { return row.hasTarget && !row.target.get(); });
}

} // namespace

namespace device {

Ref<Object> makeControlTargetTable() { return adopt(class_createInstance(targetTableClass())); }

void addControlTarget(id table, id target, SEL action, unsigned long events)
{
    auto& rows = rowsOf(table);
    pruneDead(rows);
    // Pruning has to come first: a dead row also reads null here and would match an add without a
    // target.
    auto found = std::find_if(rows.begin(), rows.end(),
        [&](const TargetRow& row) { return row.target.get() == target && row.action == action; });
    if (found != rows.end()) {
        found->events |= events;
        return;
    }
    rows.push_back(TargetRow { Weak<Object>(target), target != nullptr, action, events });
}

void removeControlTarget(id table, id target, SEL action, unsigned long events)
{
    auto& rows = rowsOf(table);
    pruneDead(rows);
    for (TargetRow& row : rows) {
        // With a row's events at 0x41, removing 0x40 leaves 0x01 and the row stays; removing 0x41
        // leaves 0 and the row is erased below.
        if ((!target || row.target.get() == target) && (!action || row.action == action))
            row.events &= ~events;
    }
    std::erase_if(rows, [](const TargetRow& row) { return row.events == 0; });
}

std::vector<ControlAction> controlActions(id table)
{
    std::vector<ControlAction> actions;
    if (!table)
        return actions;
    auto& rows = rowsOf(table);
    pruneDead(rows);
    // Each entry holds its target strongly, so the targets stay alive while the caller goes
    // through the list.
    for (const TargetRow& row : rows)
        actions.push_back(ControlAction { row.target.strong(), row.action, row.events });
    return actions;
}

} // namespace device
