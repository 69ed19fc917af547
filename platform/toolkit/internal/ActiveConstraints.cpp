/*
 * Keeps the two constraint lists stored in each view in step as constraints come and go. Adding
 * and removing touch the first item's list and the second item's list together. The two functions
 * that return retained copies also tidy up, dropping constraints whose other item has gone.
 */
#include "platform/toolkit/internal/ActiveConstraints.h"

#include "platform/toolkit/ConstraintMessages.h"
#include "platform/toolkit/NSLayoutConstraint.h"
#include "platform/toolkit/internal/ViewObject.h"

#include <algorithm>

namespace {

using List = std::vector<Ref<Object>> ViewObject::*;

// `list` is a pointer to a member, so one helper serves both lists. The isView check must come
// before the cast, since a constraint's item need not be a view.
void append(id view, List list, id constraint)
{
    if (device::isView(view))
        (asView(view)->*list).emplace_back(constraint);
}

void remove(id view, List list, id constraint)
{
    // Erases every entry of the constraint, so one removal undoes repeated activations.
    if (device::isView(view))
        std::erase_if(asView(view)->*list, [constraint](const Ref<Object>& kept) { return kept.get() == constraint; });
}

// The constraints of the list, retained; those `gone` says no longer belong there are
// removed from it first.
template<typename Gone>
std::vector<Ref<Object>> readList(id view, List list, Gone gone)
{
    if (!device::isView(view))
        return {};
    // `gone` runs over a copy because it may itself change the view's list, which would upset a
    // walk through the list in place. The erase below trims only the copy; taking the entry out of
    // the view is the predicate's job.
    std::vector<Ref<Object>> constraints = asView(view)->*list;
    std::erase_if(constraints, gone);
    return constraints;
}

} // namespace

namespace device {

void addActiveConstraint(id view, id constraint)
{
    if (!view || !constraint)
        return;
    append(view, &ViewObject::activeConstraints, constraint);
    // A constraint between two attributes of one view is listed once, so the solver does not meet
    // it from both sides.
    if (id second = secondItemOf(constraint); second && second != view)
        append(second, &ViewObject::constraintsAsSecondItem, constraint);
}

void removeActiveConstraint(id view, id constraint)
{
    if (!constraint)
        return;
    if (view)
        remove(view, &ViewObject::activeConstraints, constraint);
    if (id second = secondItemOf(constraint))
        remove(second, &ViewObject::constraintsAsSecondItem, constraint);
}

std::span<const Ref<Object>> keptActiveConstraintsOf(id view)
{
    if (!isView(view))
        return {};
    // The span points into the view's own list, so it must not be used after that list changes.
    return asView(view)->activeConstraints;
}

std::vector<Ref<Object>> activeConstraintsOf(id view)
{
    return readList(view, &ViewObject::activeConstraints, [](const Ref<Object>& constraint) {
        // An attribute without an item means the item has gone. A plain width of 100 has no second
        // attribute either, and so is kept.
        const bool lostSecondItem
            = send<long()>(constraint.get(), SEL_("secondAttribute")) != NSLayoutAttributeNotAnAttribute
            && !secondItemOf(constraint.get());
        if (lostSecondItem)
            send<void(bool)>(constraint.get(), SEL_("setActive:"), false);
        return lostSecondItem;
    });
}

std::vector<Ref<Object>> constraintsNamingAsSecondItem(id view)
{
    return readList(view, &ViewObject::constraintsAsSecondItem, [view](const Ref<Object>& constraint) {
        if (layoutConstraintActivationOrder(constraint.get()) != 0)
            return false;
        remove(view, &ViewObject::constraintsAsSecondItem, constraint.get());
        return true;
    });
}

} // namespace device
