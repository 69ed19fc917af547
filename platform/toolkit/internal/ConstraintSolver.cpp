/*
 * Sets the frames of constrained views by repeated rounds until nothing moves. Each target's
 * constraints are turned once into rules of the form "my attribute = other attribute + offset";
 * every round then feeds the rules to one AxisFacts per axis, with the other views' current
 * frames, and sends setFrame: where the result differs. Because frames are read afresh, a move
 * made for one target reaches those that depend on it later in the same round or in the next. A
 * settled solve stamps its targets so that an unchanged layout is skipped next time.
 */
#include "platform/toolkit/internal/ConstraintSolver.h"

#include "platform/foundation/CollectionMessages.h"
#include "platform/foundation/Geometry.h"
#include "platform/foundation/NSString.h"
#include "platform/foundation/SystemLog.h"
#include "platform/runtime/Verify.h"
#include "platform/toolkit/ConstraintMessages.h"
#include "platform/toolkit/NSLayoutConstraint.h"
#include "platform/toolkit/ViewMessages.h"
#include "platform/toolkit/internal/ActiveConstraints.h"
#include "platform/toolkit/internal/LayoutInputs.h"
#include "platform/toolkit/internal/ViewObject.h"

#include <algorithm>
#include <cmath>
#include <iterator>
#include <string>
#include <unordered_set>

namespace {

enum class Axis { X, Y };

// A frame component that moves by less than this is left alone, so rounds settle.
constexpr double kMoveTolerance = 1e-9;
// Slack for a rule that relates an attribute to itself: a smaller offset counts as zero.
constexpr double kConstantTolerance = 1e-6;

Axis axisOf(long attribute)
{
    switch (attribute) {
    case NSLayoutAttributeTop:
    case NSLayoutAttributeBottom:
    case NSLayoutAttributeCenterY:
    case NSLayoutAttributeHeight: return Axis::Y;
    default: return Axis::X;
    }
}

// Leading counts as left and trailing as right, so positions always run from left to right.
AxisEdge edgeOf(long attribute)
{
    switch (attribute) {
    case NSLayoutAttributeLeft:
    case NSLayoutAttributeLeading:
    case NSLayoutAttributeTop: return AxisEdge::Min;
    case NSLayoutAttributeRight:
    case NSLayoutAttributeTrailing:
    case NSLayoutAttributeBottom: return AxisEdge::Max;
    case NSLayoutAttributeCenterX:
    case NSLayoutAttributeCenterY: return AxisEdge::Center;
    default: return AxisEdge::Size;
    }
}

AxisFacts::Span spanOf(const CGRect& rect, Axis axis)
{
    return axis == Axis::X ? AxisFacts::Span { rect.origin.x, rect.size.width }
                           : AxisFacts::Span { rect.origin.y, rect.size.height };
}

// For a rect with y 20 and height 40, the bottom is 20 + 40 = 60 and the vertical centre is 40.
double attributeValue(const CGRect& rect, long attribute)
{
    return AxisFacts::edgeOf(spanOf(rect, axisOf(attribute)), edgeOf(attribute));
}

// The view's frame in the coordinates of the root of its tree (the space the root's own frame
// is in), and that root.
CGRect frameInTree(id view, id* root)
{
    CGRect frame = frameOf(view);
    id top = view;
    for (id parent = superviewOf(view); parent; parent = superviewOf(parent)) {
        const CGRect parentFrame = frameOf(parent);
        const CGRect parentBounds = send<CGRect()>(parent, SEL_("bounds"));
        // The parent's bounds origin is taken off because it shifts its subviews. A view at x 10,
        // in a parent at x 100 whose bounds start at x 30, lies at 10 + 100 - 30 = 80.
        frame.origin.x += parentFrame.origin.x - parentBounds.origin.x;
        frame.origin.y += parentFrame.origin.y - parentBounds.origin.y;
        top = parent;
    }
    if (root)
        *root = top;
    return frame;
}

bool isFixed(id view) { return send<bool()>(view, SEL_("translatesAutoresizingMaskIntoConstraints")); }

id firstItemOf(id constraint) { return send<id()>(constraint, SEL_("firstItem")); }

std::string describe(id object) { return std::string(NSStringView(send<id()>(object, SEL_("description")))); }

// Each problem is logged once per constraint: activation numbers are never reused.
bool firstReport(std::unordered_set<long>& reported, id constraint)
{
    // insert reports true only when the number was not yet in the set.
    return reported.insert(device::layoutConstraintActivationOrder(constraint)).second;
}

// The views of the tree under `view` (itself included) that use constraints, parents first.
void collectTargets(id view, std::vector<Ref<Object>>& targets)
{
    // Adding the view before its subviews matters for speed: a subview's place in the tree depends
    // on its parents' frames, so solving parents first saves rounds.
    if (!isFixed(view))
        targets.emplace_back(view);
    id subviews = send<id()>(view, SEL_("subviews"));
    const long long count = countOf(subviews);
    for (long long i = 0; i < count; ++i)
        collectTargets(objectAtIndex(subviews, i), targets);
}

} // namespace

ConstraintSolver::ConstraintSolver(std::vector<Ref<Object>> targets)
{
    m_targets.reserve(targets.size());
    for (Ref<Object>& view : targets)
        m_targets.push_back(Target { std::move(view), {} });
}

void ConstraintSolver::solve()
{
    // True for an empty list of targets as well, so a tree without constrained views costs nothing
    // further.
    if (allSettledSinceLastChange())
        return;
    AutoreleasePool pool;
    // Rules are gathered once for all rounds, so a constant changed while frames are being set is
    // not seen until the next solve.
    for (Target& target : m_targets)
        collectRules(target);
    // An acyclic chain of dependencies settles within one round per target, and one more
    // round shows that nothing moves.
    const size_t limit = m_targets.size() + 2;
    bool settled = false;
    // Three targets get at most 5 rounds. The limit is what ends the loop when constraints depend
    // on each other in a circle.
    for (size_t round = 0; round < limit && !settled; ++round) {
        // The problem lists start empty each round, so only those of the last round are logged. A
        // conflict seen while other views were still out of place is forgotten once they have
        // moved.
        m_rejected.clear();
        m_unrelated.clear();
        m_moved.clear();
        for (const Target& target : m_targets) {
            // These pointers into m_targets stay valid because the vector does not grow after the
            // constructor.
            if (solveTarget(target))
                m_moved.push_back(&target);
        }
        settled = m_moved.empty();
    }
    logProblems(settled);
    if (settled) {
        // Read after the rounds, so changes the solve itself made to the generation are already
        // counted. Targets that did not settle get no stamp and are tried again on the next call.
        const uint64_t now = device::layoutInputGeneration();
        for (const Target& target : m_targets)
            asView(target.view)->constraintsSettledAt = now;
    }
}

bool ConstraintSolver::allSettledSinceLastChange() const
{
    // One target with an older stamp is enough to solve them all, since any of them may depend on
    // it.
    const uint64_t now = device::layoutInputGeneration();
    return std::all_of(m_targets.begin(), m_targets.end(),
        [now](const Target& target) { return asView(target.view)->constraintsSettledAt == now; });
}

void ConstraintSolver::collectRules(Target& target)
{
    const std::vector<Ref<Object>> own = device::activeConstraintsOf(target.view);
    std::vector<Ref<Object>> turned = device::constraintsNamingAsSecondItem(target.view);
    // A constraint whose first item is constrained too moves that item, not this one.
    std::erase_if(turned, [](const Ref<Object>& constraint) { return !isFixed(firstItemOf(constraint)); });

    // Both lists are in activation order; merged, they stay in it.
    auto nextOwn = own.begin();
    auto nextTurned = turned.begin();
    while (nextOwn != own.end() || nextTurned != turned.end()) {
        // Takes from whichever list has the lower activation number, or from the one that is left
        // when the other runs out. The order has to be kept because AxisFacts lets earlier facts
        // win.
        const bool takeOwn = nextTurned == turned.end()
            || (nextOwn != own.end()
                && device::layoutConstraintActivationOrder(*nextOwn)
                    < device::layoutConstraintActivationOrder(*nextTurned));
        id constraint = (takeOwn ? *nextOwn++ : *nextTurned++).get();
        const long firstAttribute = send<long()>(constraint, SEL_("firstAttribute"));
        const long secondAttribute = send<long()>(constraint, SEL_("secondAttribute"));
        const double constant = send<double()>(constraint, SEL_("constant"));
        // A constraint found through its second item is turned round. With first = second + 8 and
        // the first item fixed at 20, the target belongs at 20 - 8 = 12.
        if (takeOwn) {
            addRule(target, Rule { constraint, secondItemOf(constraint), firstAttribute, secondAttribute, constant });
        } else {
            // first = second + c, with the first item fixed, moves the second: second = first - c.
            addRule(target, Rule { constraint, firstItemOf(constraint), secondAttribute, firstAttribute, -constant });
        }
    }
}

void ConstraintSolver::addRule(Target& target, Rule rule)
{
    // Hosts may activate the same constraint again and again (one set per window move). An exact
    // repeat of a rule the target already has can only agree with it, so it is not solved again.
    const bool repeat = std::any_of(target.rules.begin(), target.rules.end(), [&](const Rule& known) {
        // Offsets are compared exactly. Rules that differ only slightly are both kept, and
        // AxisFacts decides whether they agree.
        return known.other.get() == rule.other.get() && known.targetAttribute == rule.targetAttribute
            && known.otherAttribute == rule.otherAttribute && known.offset == rule.offset;
    });
    if (!repeat)
        target.rules.push_back(std::move(rule));
}

bool ConstraintSolver::solveTarget(const Target& target)
{
    if (target.rules.empty())
        return false;
    AxisFacts horizontal;
    AxisFacts vertical;
    for (const Rule& rule : target.rules)
        addFact(target, rule, axisOf(rule.targetAttribute) == Axis::X ? horizontal : vertical);

    // The axes are solved apart. One that gets no span keeps its present origin and size, even if
    // it has a single fact such as a width.
    const std::optional<AxisFacts::Span> x = horizontal.solve();
    const std::optional<AxisFacts::Span> y = vertical.solve();
    for (const AxisFacts* facts : { &horizontal, &vertical }) {
        for (id source : facts->rejected())
            m_rejected.emplace_back(source);
    }
    if (!x && !y)
        return false;

    // The spans are in the tree's coordinates; the frame is in the superview's.
    const CGRect current = frameOf(target.view);
    const CGRect inTree = frameInTree(target.view, nullptr);
    CGRect frame = current;
    if (x) {
        // The difference between the two current origins is where the superview's coordinates
        // start in the tree. If they start at 100, a span that begins at 130 gives a frame x of
        // 30.
        frame.origin.x = x->min - (inTree.origin.x - current.origin.x);
        frame.size.width = x->size;
    }
    if (y) {
        frame.origin.y = y->min - (inTree.origin.y - current.origin.y);
        frame.size.height = y->size;
    }
    auto moved = [](double a, double b) { return std::fabs(a - b) > kMoveTolerance; };
    // Answering false for a frame that is already right is what lets the rounds end, and it spares
    // the view a needless setFrame:.
    if (!moved(frame.origin.x, current.origin.x) && !moved(frame.origin.y, current.origin.y)
        && !moved(frame.size.width, current.size.width) && !moved(frame.size.height, current.size.height))
        return false;
    send<void(CGRect)>(target.view.get(), SEL_("setFrame:"), frame);
    return true;
}

void ConstraintSolver::addFact(const Target& target, const Rule& rule, AxisFacts& facts)
{
    const AxisEdge edge = edgeOf(rule.targetAttribute);
    if (rule.otherAttribute == NSLayoutAttributeNotAnAttribute) {
        // With no other attribute the offset is the whole value, as in a width of 100.
        facts.add(edge, rule.offset, rule.constraint);
        return;
    }
    // Two attributes of the target on one axis fix its size, or nothing, or can never hold.
    if (rule.other.get() == target.view.get() && axisOf(rule.otherAttribute) == axisOf(rule.targetAttribute)) {
        const AxisEdge otherEdge = edgeOf(rule.otherAttribute);
        if (edge != otherEdge && edge != AxisEdge::Size && otherEdge != AxisEdge::Size) {
            LMQ_VERIFY(AxisFacts::weightOf(edge) != AxisFacts::weightOf(otherEdge),
                "two different positions on an axis lie at different fractions of its size");
            // Trailing = leading + 80 in one view gives size 80 / (1 - 0) = 80, and centre =
            // leading + 40 gives 40 / (0.5 - 0) = 80. Only the size follows; the position must
            // come from another rule.
            facts.add(AxisEdge::Size, rule.offset / (AxisFacts::weightOf(edge) - AxisFacts::weightOf(otherEdge)),
                rule.constraint);
        } else if (std::fabs(rule.offset) > kConstantTolerance) {
            facts.addContradiction(rule.constraint);
        }
        return;
    }
    if (edge == AxisEdge::Size) {
        // Lengths are the same in every coordinate space, so no common root is needed. A width
        // tied to the view's own height also comes through here and follows the current height,
        // round by round.
        facts.add(edge, attributeValue(frameOf(rule.other), rule.otherAttribute) + rule.offset, rule.constraint);
        return;
    }
    id targetRoot = nullptr;
    id otherRoot = nullptr;
    frameInTree(target.view, &targetRoot);
    const CGRect other = frameInTree(rule.other, &otherRoot);
    // Positions can be compared only within one tree; views under different roots share no
    // coordinates, so the rule adds no fact.
    if (targetRoot != otherRoot) {
        m_unrelated.push_back(rule.constraint);
        return;
    }
    facts.add(edge, attributeValue(other, rule.otherAttribute) + rule.offset, rule.constraint);
}

void ConstraintSolver::logProblems(bool settled)
{
    // The sets are shared by all solvers and last as long as the process. There is one per kind of
    // problem, so a constraint reported for a conflict can still be reported for a loop.
    static std::unordered_set<long> reportedConflicts;
    static std::unordered_set<long> reportedUnrelated;
    static std::unordered_set<long> reportedUnsettled;
    for (const Ref<Object>& constraint : m_rejected) {
        if (firstReport(reportedConflicts, constraint))
            device::systemLog("Layout: " + describe(constraint)
                + " conflicts with earlier constraints on the same view and is ignored");
    }
    for (const Ref<Object>& constraint : m_unrelated) {
        if (firstReport(reportedUnrelated, constraint))
            device::systemLog(
                "Layout: " + describe(constraint) + " relates views without a common ancestor and is ignored");
    }
    // The emptiness checks come before the front elements are read.
    if (settled || m_moved.empty() || m_moved.front()->rules.empty())
        return;
    const Target& still = *m_moved.front();
    // Only the first view that still moved is named, and its first rule's activation number stands
    // for the whole loop in the set.
    if (firstReport(reportedUnsettled, still.rules.front().constraint))
        device::systemLog("Layout: the constraints of " + describe(still.view) + " did not settle after "
            + std::to_string(m_targets.size() + 2) + " rounds; they depend on each other in a loop");
}

namespace device {

void applyConstraints(id rootView)
{
    if (!rootView)
        return;
    AutoreleasePool pool;
    std::vector<Ref<Object>> targets;
    // The list holds references, so the targets stay alive even if a setFrame: override takes one
    // out of the tree.
    collectTargets(rootView, targets);
    ConstraintSolver(std::move(targets)).solve();
}

void applyConstraintsToSubviews(const std::vector<Ref<Object>>& subviews)
{
    // Looks at the given views only and not at what lies beneath them, unlike applyConstraints.
    auto constrained = [](const Ref<Object>& view) { return !isFixed(view.get()); };
    const auto first = std::find_if(subviews.begin(), subviews.end(), constrained);
    // Leaves before building a list when no subview uses constraints.
    if (first == subviews.end())
        return;
    std::vector<Ref<Object>> targets;
    std::copy_if(first, subviews.end(), std::back_inserter(targets), constrained);
    ConstraintSolver(std::move(targets)).solve();
}

} // namespace device
