#pragma once
// Turns the active layout constraints of a view tree into frames; the first step of a layout
// pass (see platform/toolkit/LayoutPass.h).
#include "platform/runtime/Send.h"
#include "platform/toolkit/internal/AxisFacts.h"

#include <vector>

namespace device {

// Gives every view of `rootView`'s tree whose translatesAutoresizingMaskIntoConstraints is off
// the frame its active constraints define.
void applyConstraints(id rootView);

} // namespace device

// One solve of one view tree, made on the stack by applyConstraints; it retains the views and
// constraints it works on until it ends.
//
// Every view of the tree with translatesAutoresizingMaskIntoConstraints off is a target. Each
// active constraint whose first item is a target gives that view a fact; one whose first item
// is fixed (translation on) but whose second item is a target gives the second item the same
// equation turned round. Anchors of views under different superviews are compared in the
// coordinates of their common ancestor (the tree's root: views only translate). Per axis a
// target needs two independent facts; with fewer it keeps its frame on that axis. Rounds
// repeat until no frame moves, since facts read other views' frames as the round left them;
// their number is bounded. Frames are read and set through messages (frame, bounds,
// superview, setFrame:). Conflicts and constraints between views of different trees are
// logged once each and ignored.
class ConstraintSolver {
public:
    explicit ConstraintSolver(id rootView);
    void solve();

private:
    // "target's attribute = other's attribute + offset"; no other item: "= offset" (a size).
    struct Rule {
        Ref<Object> constraint;
        Ref<Object> other;
        long targetAttribute { 0 };
        long otherAttribute { 0 };
        double offset { 0 };
    };
    struct Target {
        Ref<Object> view;
        std::vector<Rule> rules; // in activation order
    };

    void collectTree(id view);
    void collectRules();
    // Moves the target to what its facts say; true when its frame changed.
    bool solveTarget(const Target& target);
    void addFact(const Target& target, const Rule& rule, AxisFacts& facts);
    void logProblems(bool settled);

    Ref<Object> m_root;
    std::vector<Ref<Object>> m_views; // the tree, parents first
    std::vector<Target> m_targets;    // in tree order
    // Found in the latest round: constraints that lost a conflict, and those that relate
    // views without a common ancestor; and the targets that moved.
    std::vector<Ref<Object>> m_rejected;
    std::vector<Ref<Object>> m_unrelated;
    std::vector<const Target*> m_moved;
};
