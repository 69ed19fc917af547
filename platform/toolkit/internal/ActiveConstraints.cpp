/*
 * Indexes active constraints by the views they name, so that the solver can ask a view for them.
 * Each list is created on first use and only appended to, which keeps it in activation order.
 * Reading also tidies: constraints that have lost one of their items are dropped as they are met.
 */
#include "platform/toolkit/internal/ActiveConstraints.h"

#include "platform/foundation/NSArray.h"
#include "platform/toolkit/NSLayoutConstraint.h"

namespace {

// The address of each constant is the association key, not its value, so the two lists stay apart
// though both constants are 0.
const char kActiveConstraintsKey = 0; // on the first item: owned
const char kSecondItemOfKey = 0;      // on the second item

id listOf(id view, const char* key) { return objc_getAssociatedObject(view, key); }

void append(id view, const char* key, id constraint)
{
    id list = listOf(view, key);
    if (!list) {
        list = NSMutableArrayNew();
        objc_setAssociatedObject(view, key, list, OBJC_ASSOCIATION_RETAIN_NONATOMIC);
    }
    send<void(id)>(list, SEL_("addObject:"), constraint);
}

void remove(id view, const char* key, id constraint)
{
    if (id list = listOf(view, key))
        send<void(id)>(list, SEL_("removeObject:"), constraint);
}

// The constraints of the list, retained; those `gone` says no longer belong there are
// removed from it first.
template<typename Gone>
std::vector<Ref<Object>> readList(id view, const char* key, Gone gone)
{
    id list = listOf(view, key);
    if (!list)
        return {};
    // Everything is copied out before `gone` runs, because the predicates may change the list, and
    // removing while indexing would skip entries.
    std::vector<Ref<Object>> constraints;
    const long count = send<long long()>(list, SEL_("count"));
    for (long i = 0; i < count; ++i)
        constraints.emplace_back(send<id(long long)>(list, SEL_("objectAtIndex:"), i));
    std::erase_if(constraints, gone);
    return constraints;
}

id secondItemOf(id constraint) { return send<id()>(constraint, SEL_("secondItem")); }

} // namespace

namespace device {

void addActiveConstraint(id view, id constraint)
{
    if (!view || !constraint)
        return;
    append(view, &kActiveConstraintsKey, constraint);
    // A constraint between two attributes of one view is listed only under its first item, so the
    // solver does not meet it twice.
    if (id second = secondItemOf(constraint); second && second != view)
        append(second, &kSecondItemOfKey, constraint);
}

void removeActiveConstraint(id view, id constraint)
{
    if (!constraint)
        return;
    // When the first item has gone its list went with it, and only the second item's list is left
    // to update.
    if (view)
        remove(view, &kActiveConstraintsKey, constraint);
    if (id second = secondItemOf(constraint))
        remove(second, &kSecondItemOfKey, constraint);
}

std::vector<Ref<Object>> activeConstraintsOf(id view)
{
    return readList(view, &kActiveConstraintsKey, [](const Ref<Object>& constraint) {
        // A constraint such as width = 50 has no second item by design and its second attribute is
        // NotAnAttribute; any other attribute without an item means that the item has gone.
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
    return readList(view, &kSecondItemOfKey, [view](const Ref<Object>& constraint) {
        // An activation order of 0 marks a constraint that is no longer active.
        if (layoutConstraintActivationOrder(constraint.get()) != 0)
            return false;
        remove(view, &kSecondItemOfKey, constraint.get());
        return true;
    });
}

} // namespace device
