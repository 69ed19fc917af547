#pragma once
// What a layout pass knows about one view on one axis: facts of the form "edge = value", each
// from one constraint, in activation order. Positions are in one coordinate space shared by
// every fact (the tree's), sizes in points.
//
// Two independent facts fix the axis (any two different edges: leading and trailing, leading
// and width, centre and width, ...). Later facts must agree with them; a fact that contradicts
// the earlier ones is rejected, so the earlier-activated constraint wins. Made, filled and
// read within one step of the solver; it holds its sources without owning them.
#include "platform/runtime/Object.h"

#include <optional>
#include <vector>

enum class AxisEdge { Min, Center, Max, Size };

class AxisFacts {
public:
    struct Span {
        double min { 0 };
        double size { 0 };
    };

    // Adds "edge = value", known from the constraint `source`.
    void add(AxisEdge edge, double value, id source);
    // Records a constraint that can never hold (a view's width equal to itself plus 10, say).
    void addContradiction(id source);

    // The span the facts fix, or none when they hold fewer than two independent facts.
    // Fills rejected().
    std::optional<Span> solve();
    // The sources of facts that contradict earlier ones, and of contradictions.
    const std::vector<id>& rejected() const { return m_rejected; }

    static double edgeOf(const Span& span, AxisEdge edge);
    // Where a position edge lies along the span: 0 at its minimum, 1/2 centre, 1 maximum.
    static double weightOf(AxisEdge edge);

private:
    struct Fact {
        AxisEdge edge;
        double value;
        id source;
    };

    static Span spanFrom(const Fact& a, const Fact& b);

    // Facts closer than this, in points, agree; floating-point sums need the slack.
    static constexpr double kTolerance { 1e-6 };
    std::vector<Fact> m_facts;
    std::vector<id> m_rejected;
};
