/*
 * Finds where a view starts and how long it is on one axis, treating each position as min + weight
 * * size. The first fact and the nearest later one of a different edge fix the span, and the
 * remaining facts are then checked against it in order. Only the sources of those that disagree
 * are recorded.
 */
#include "platform/toolkit/internal/AxisFacts.h"

#include "platform/runtime/Verify.h"

#include <cmath>

void AxisFacts::add(AxisEdge edge, double value, id source) { m_facts.push_back(Fact { edge, value, source }); }

void AxisFacts::addContradiction(id source) { m_rejected.push_back(source); }

double AxisFacts::weightOf(AxisEdge edge) { return edge == AxisEdge::Min ? 0.0 : edge == AxisEdge::Center ? 0.5 : 1.0; }

double AxisFacts::edgeOf(const Span& span, AxisEdge edge)
{
    switch (edge) {
    case AxisEdge::Min: return span.min;
    case AxisEdge::Center: return span.min + span.size / 2;
    case AxisEdge::Max: return span.min + span.size;
    case AxisEdge::Size: return span.size;
    }
    return 0;
}

// `a` and `b` have different edges, so together they fix the span.
AxisFacts::Span AxisFacts::spanFrom(const Fact& a, const Fact& b)
{
    LMQ_VERIFY(a.edge != b.edge, "a span is fixed by facts of two different edges");
    if (a.edge == AxisEdge::Size || b.edge == AxisEdge::Size) {
        const Fact& size = a.edge == AxisEdge::Size ? a : b;
        const Fact& position = a.edge == AxisEdge::Size ? b : a;
        // Centre 50 with size 20 gives min = 50 - 0.5 * 20 = 40.
        return Span { position.value - weightOf(position.edge) * size.value, size.value };
    }
    // Two different positions: each is min + weight * size.
    const double size = (a.value - b.value) / (weightOf(a.edge) - weightOf(b.edge));
    // Centre 50 with max 60 gives size = (50 - 60) / (0.5 - 1) = 20, then min = 50 - 0.5 * 20 =
    // 40.
    return Span { a.value - weightOf(a.edge) * size, size };
}

std::optional<AxisFacts::Span> AxisFacts::solve()
{
    if (m_facts.empty())
        return std::nullopt;
    const Fact& first = m_facts.front();
    // Index 0 is the first fact itself, so 0 can stand for no partner.
    size_t partner = 0;
    for (size_t i = 1; i < m_facts.size() && !partner; ++i) {
        if (m_facts[i].edge != first.edge)
            partner = i;
    }
    std::optional<Span> span;
    if (partner)
        span = spanFrom(first, m_facts[partner]);
    for (size_t i = 1; i < m_facts.size(); ++i) {
        if (i == partner)
            continue;
        // Without a span every fact has the first one's edge and must repeat its value.
        LMQ_VERIFY(span || m_facts[i].edge == first.edge, "facts of two edges make a span");
        // With min 10, min 12 and size 50, the partner is the third fact and the span starts at
        // 10, so the second fact is rejected.
        const double expected = span ? edgeOf(*span, m_facts[i].edge) : first.value;
        if (std::fabs(expected - m_facts[i].value) > kTolerance)
            m_rejected.push_back(m_facts[i].source);
    }
    // Facts of a single edge give no span, though disagreements among them have still been
    // recorded.
    return span;
}
