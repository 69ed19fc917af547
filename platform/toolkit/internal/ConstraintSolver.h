#pragma once
// Turns active layout constraints into frames, for the layout pass (see
// platform/toolkit/LayoutPass.h): once over the whole tree before any view lays out, and again
// over each view's direct subviews right after that view's own layout, so the frames the view
// placed by hand reach the constraints that refer to them before its subviews lay out.
#include "platform/runtime/Send.h"
#include "platform/toolkit/internal/AxisFacts.h"

#include <vector>

namespace device {

// Gives every view of `rootView`'s tree whose translatesAutoresizingMaskIntoConstraints is off
// the frame its active constraints define.
void applyConstraints(id rootView);

// The same for the views of `subviews` (one view's direct subviews), reading every other frame
// as it is now. When each of them translates its mask it only asks them so, and allocates
// nothing.
void applyConstraintsToSubviews(const std::vector<Ref<Object>>& subviews);

} // namespace device

// One solve of a set of views, made on the stack by the functions above; it retains the views
// and constraints it works on until it ends.
//
// Every view given is a target (its translatesAutoresizingMaskIntoConstraints is off). Each
// active constraint whose first item is a target gives that view a fact; one whose first item
// is fixed (translation on) but whose second item is a target gives the second item the same
// equation turned round. A target's facts are taken in activation order, so in a conflict the
// earlier constraint wins; an exact repeat of a rule the target already has is not taken again.
// Anchors of views under different superviews are compared in the coordinates of their common
// ancestor (the root of their tree: views only translate). Per axis a target needs two
// independent facts; with fewer it keeps its frame on that axis. Rounds repeat until no frame
// moves, since facts read other views' frames as the round left them; their number is bounded.
// Frames are read and set through messages (frame, bounds, superview, setFrame:). Conflicts,
// constraints between views of different trees and loops that never settle are logged once
// each (however many solves meet them) and ignored.
//
// A layout pass solves the same views again and again (after every window move, and again
// after each parent's layoutSubviews), mostly with nothing changed. A solve whose views have
// all settled since the latest change to anything a solve reads (LayoutInputs.h) is skipped:
// each would keep its frame and every problem it could meet has been logged already.
class ConstraintSolver {
public:
    explicit ConstraintSolver(std::vector<Ref<Object>> targets);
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

    // True when every target settled at the latest layout input change or after it: nothing
    // it reads has changed since, so solving again would move nothing.
    bool allSettledSinceLastChange() const;
    static void collectRules(Target& target);
    static void addRule(Target& target, Rule rule);
    // Moves the target to what its facts say; true when its frame changed.
    bool solveTarget(const Target& target);
    void addFact(const Target& target, const Rule& rule, AxisFacts& facts);
    void logProblems(bool settled);

    std::vector<Target> m_targets; // in the order given
    // Found in the latest round: constraints that lost a conflict, and those that relate
    // views without a common ancestor; and the targets that moved.
    std::vector<Ref<Object>> m_rejected;
    std::vector<Ref<Object>> m_unrelated;
    std::vector<const Target*> m_moved;
};
