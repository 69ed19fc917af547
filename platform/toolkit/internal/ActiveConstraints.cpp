#include "platform/toolkit/internal/ActiveConstraints.h"

#include "platform/foundation/NSArray.h"
#include "platform/toolkit/NSLayoutConstraint.h"

namespace {

const char kActiveConstraintsKey = 0;

id listOf(id view) { return objc_getAssociatedObject(view, &kActiveConstraintsKey); }

bool lostSecondItem(id constraint)
{
    return send<long()>(constraint, SEL_("secondAttribute")) != NSLayoutAttributeNotAnAttribute &&
        !send<id()>(constraint, SEL_("secondItem"));
}

} // namespace

namespace device {

void addActiveConstraint(id view, id constraint)
{
    if (!view || !constraint)
        return;
    id list = listOf(view);
    if (!list) {
        list = NSMutableArrayNew();
        objc_setAssociatedObject(view, &kActiveConstraintsKey, list, OBJC_ASSOCIATION_RETAIN_NONATOMIC);
    }
    send<void(id)>(list, SEL_("addObject:"), constraint);
}

void removeActiveConstraint(id view, id constraint)
{
    if (id list = listOf(view))
        send<void(id)>(list, SEL_("removeObject:"), constraint);
}

std::vector<Ref<Object>> activeConstraintsOf(id view)
{
    id list = listOf(view);
    if (!list)
        return {};
    std::vector<Ref<Object>> constraints;
    const long count = send<long long()>(list, SEL_("count"));
    for (long i = 0; i < count; ++i)
        constraints.emplace_back(send<id(long long)>(list, SEL_("objectAtIndex:"), i));
    std::erase_if(constraints, [&](const Ref<Object>& constraint) {
        if (!lostSecondItem(constraint))
            return false;
        send<void(bool)>(constraint.get(), SEL_("setActive:"), false);
        return true;
    });
    return constraints;
}

} // namespace device
