/*
 * Stores layout equalities, switches them on and off, and reports the changes that a solve must
 * see. A constraint starts inactive in makeLayoutConstraint; the class methods check a whole array
 * and then send setActive: to each element. setActive: is where the activation number, the items'
 * lists and the layout-change note are kept in step. An activation number of 0 means inactive, and
 * a constraint whose first item has gone counts as inactive whatever its number.
 */
#include "platform/toolkit/NSLayoutConstraint.h"

#include "platform/foundation/CollectionMessages.h"
#include "platform/foundation/NSArray.h"
#include "platform/foundation/NSString.h"
#include "platform/foundation/SystemLog.h"
#include "platform/runtime/ClassTable.h"
#include "platform/toolkit/internal/ActiveConstraints.h"
#include "platform/toolkit/internal/LayoutInputs.h"

#include <algorithm>
#include <cstdio>
#include <string>
#include <vector>

namespace {

// The last activation number handed out; numbers are never reused.
long gActivationCounter = 0;

// A constraint's fields. The items are zeroing weak references: a view owns its constraints.
struct ConstraintObject : Object {
    Weak<Object> firstItem;
    Weak<Object> secondItem;
    long firstAttribute { NSLayoutAttributeNotAnAttribute };
    long secondAttribute { NSLayoutAttributeNotAnAttribute };
    double constant { 0 };
    long activationOrder { 0 }; // 0 while inactive
};

// An unchecked cast: the object must be an instance of NSLayoutConstraintClass(), whose native
// layout is ConstraintObject. Code that takes foreign objects tests the class first.
ConstraintObject* asConstraint(id self) { return static_cast<ConstraintObject*>(self); }

long& firstAttributeOf(id self) { return asConstraint(self)->firstAttribute; }
long& secondAttributeOf(id self) { return asConstraint(self)->secondAttribute; }
double& constantOf(id self) { return asConstraint(self)->constant; }
long& activationOrderOf(id self) { return asConstraint(self)->activationOrder; }

id firstItem(id self, SEL) { return asConstraint(self)->firstItem.get(); }
id secondItem(id self, SEL) { return asConstraint(self)->secondItem.get(); }
long firstAttribute(id self, SEL) { return firstAttributeOf(self); }
long secondAttribute(id self, SEL) { return secondAttributeOf(self); }
double constant(id self, SEL) { return constantOf(self); }
void setConstant(id self, SEL, double value)
{
    // Storing the value already held notes no change, so a host may set the same constant
    // repeatedly without causing a new solve. A differing value is noted even while the constraint
    // is inactive.
    if (constantOf(self) != value)
        device::noteLayoutInputChange();
    constantOf(self) = value;
}

// Whether another active constraint of `first` says exactly what `self` says. Hosts activate
// equal constraints again at every window move; beside such a one `self` moves nothing (a solve
// takes an exact repeat once), so activating it is no change a solve must see.
bool repeatsAnActiveConstraint(id self, id first)
{
    const ConstraintObject* mine = asConstraint(self);
    // Items are compared by identity and constants exactly: with a.leading = b.leading + 8 active,
    // a second object saying the same is a repeat, but one with 8.5 is not. Two constant-only
    // sizes match on their missing second items.
    return std::ranges::any_of(device::keptActiveConstraintsOf(first), [mine](const Ref<Object>& kept) {
        const ConstraintObject* other = asConstraint(kept.get());
        return other != mine && other->activationOrder != 0 && other->secondItem.get() == mine->secondItem.get()
            && other->firstAttribute == mine->firstAttribute && other->secondAttribute == mine->secondAttribute
            && other->constant == mine->constant;
    });
}

// A constraint stays active only while its first item, which owns it, is alive.
bool isActive(id self, SEL) { return activationOrderOf(self) != 0 && firstItem(self, nullptr); }

// Switching to the state it is already in does nothing. All changes of state go through here,
// including those of the array methods, so the number and the lists cannot drift apart.
void setActive(id self, SEL, bool active)
{
    Ref<Object> keep(self); // the first item's list may hold the last reference
    id first = firstItem(self, nullptr);
    if (active) {
        // An active constraint keeps its number and with it its precedence. Without a first item
        // there is nobody to own the constraint, so it stays inactive.
        if (isActive(self, nullptr) || !first)
            return;
        const bool repeat = repeatsAnActiveConstraint(self, first);
        // Activating again after a deactivation takes a new, later number: with A at 1 and B at 2,
        // switching A off and on gives it 3, and B now wins a conflict between them.
        activationOrderOf(self) = ++gActivationCounter;
        device::addActiveConstraint(first, self);
        // The repeat is still numbered and listed, so it carries on in force if the equal one is
        // deactivated later.
        if (!repeat)
            device::noteLayoutInputChange();
    } else if (activationOrderOf(self) != 0) {
        // Tests the stored number and not isActive, so a constraint whose first item has gone is
        // reset to 0 as well; `first` is null then. The change is noted even when an equal
        // constraint stays active.
        device::noteLayoutInputChange();
        activationOrderOf(self) = 0;
        device::removeActiveConstraint(first, self);
    }
}

std::string describeItem(id item)
{
    if (!item)
        return "(none)";
    char text[96];
    std::snprintf(text, sizeof text, "%s:%p", object_getClassName(item), static_cast<void*>(item));
    return text;
}

// Gives text such as "<NSLayoutConstraint:0x1> UIView:0x2.leading == UIView:0x3.trailing - 8", or
// "... .width == 44" for a constant-only size.
id description(id self, SEL)
{
    char prefix[96];
    std::snprintf(prefix, sizeof prefix, "<%s:%p> ", object_getClassName(self), static_cast<void*>(self));
    std::string text = prefix + describeItem(firstItem(self, nullptr)) + "."
        + device::layoutAttributeName(firstAttributeOf(self)) + " == ";
    char constantText[48];
    // The attribute decides, not the item: a second item that has gone is null too, and such a
    // constraint must still print as a relation, with "(none)" in the view's place.
    if (secondAttributeOf(self) == NSLayoutAttributeNotAnAttribute) {
        std::snprintf(constantText, sizeof constantText, "%g", constantOf(self));
        return NSStr(text + constantText);
    }
    text += describeItem(secondItem(self, nullptr)) + "." + device::layoutAttributeName(secondAttributeOf(self));
    if (constantOf(self) != 0) {
        // The sign is printed apart from the magnitude, so -8 reads " - 8" and not " + -8". A zero
        // constant is left out by the test above.
        std::snprintf(constantText, sizeof constantText, " %c %g", constantOf(self) < 0 ? '-' : '+',
            constantOf(self) < 0 ? -constantOf(self) : constantOf(self));
        text += constantText;
    }
    return NSStr(text);
}

// The constraints of an array passed to activateConstraints: or deactivateConstraints:, or
// nothing (with a log line) when it is not an array of constraints: such a call changes none.
bool constraintsOfArray(id array, const char* selectorName, std::vector<Ref<Object>>& out)
{
    // A null array is passed over without a log line, unlike an argument of the wrong class.
    if (!array)
        return false;
    if (!isNSArray(array)) {
        device::systemLog(std::string("+[NSLayoutConstraint ") + selectorName + "]: argument is a "
            + object_getClassName(array) + ", not an array; no constraint changed");
        return false;
    }
    const long long count = countOf(array);
    // Everything is checked and gathered before the caller changes anything: a wrong element at
    // index 2 of 3 leaves the first two untouched as well. An empty array succeeds with nothing to
    // do.
    for (long long i = 0; i < count; ++i) {
        id element = objectAtIndex(array, i);
        if (!object_isKindOfClass(element, NSLayoutConstraintClass())) {
            device::systemLog(std::string("+[NSLayoutConstraint ") + selectorName + "]: element " + std::to_string(i)
                + " is a " + object_getClassName(element) + ", not a constraint; no constraint changed");
            out.clear();
            return false;
        }
        // Retained, because deactivating a constraint may drop the last other reference to it
        // while the caller is still going through the list.
        out.emplace_back(element);
    }
    return true;
}

// All of the array become active together, in array order; those already active keep their
// earlier place.
void activateConstraints(id, SEL, id array)
{
    std::vector<Ref<Object>> constraints;
    if (!constraintsOfArray(array, "activateConstraints:", constraints))
        return;
    // Sent as messages, so a replaced setActive: sees each one. Array order becomes activation
    // order, hence precedence; an element listed twice is already active the second time and keeps
    // its first number.
    for (const Ref<Object>& constraint : constraints)
        send<void(bool)>(constraint.get(), SEL_("setActive:"), true);
}

void deactivateConstraints(id, SEL, id array)
{
    std::vector<Ref<Object>> constraints;
    if (!constraintsOfArray(array, "deactivateConstraints:", constraints))
        return;
    for (const Ref<Object>& constraint : constraints)
        send<void(bool)>(constraint.get(), SEL_("setActive:"), false);
}

} // namespace

// The native layout gives each instance room for the ConstraintObject fields, including the weak
// references. asConstraint depends on it, so the two must name the same struct.
Class NSLayoutConstraintClass()
{
    static Class cls = defineClass({
        .name = "NSLayoutConstraint",
        .superclass = objc_getClass("NSObject"),
        .methods = {
            { "firstItem", firstItem },
            { "secondItem", secondItem },
            { "firstAttribute", firstAttribute },
            { "secondAttribute", secondAttribute },
            { "constant", constant },
            { "setConstant:", setConstant },
            { "isActive", isActive },
            { "setActive:", setActive },
            { "description", description },
        },
        .classMethods = {
            { "activateConstraints:", activateConstraints },
            { "deactivateConstraints:", deactivateConstraints },
        },
        .native = nativeLayoutOf<ConstraintObject>(),
    });
    return cls;
}

namespace device {

// Notes no layout change, since an inactive constraint takes no part in a solve. The result is
// autoreleased: a caller that neither retains nor activates it loses it when the pool drains.
id makeLayoutConstraint(id firstItem, long firstAttribute, id secondItem, long secondAttribute, double constant)
{
    id constraint = class_createInstance(NSLayoutConstraintClass());
    asConstraint(constraint)->firstItem = Weak<Object>(firstItem);
    asConstraint(constraint)->secondItem = Weak<Object>(secondItem);
    firstAttributeOf(constraint) = firstAttribute;
    secondAttributeOf(constraint) = secondAttribute;
    constantOf(constraint) = constant;
    return constraint->autorelease();
}

// Objects of other classes give 0 too. isActive is asked as well as the number, because the number
// stays set when the first item goes away.
long layoutConstraintActivationOrder(id constraint)
{
    if (!object_isKindOfClass(constraint, NSLayoutConstraintClass()))
        return 0;
    return isActive(constraint, nullptr) ? activationOrderOf(constraint) : 0;
}

// Returns string literals, which callers need not copy or free. Values outside the enum share the
// name of NSLayoutAttributeNotAnAttribute.
const char* layoutAttributeName(long attribute)
{
    switch (attribute) {
    case NSLayoutAttributeLeft: return "left";
    case NSLayoutAttributeRight: return "right";
    case NSLayoutAttributeTop: return "top";
    case NSLayoutAttributeBottom: return "bottom";
    case NSLayoutAttributeLeading: return "leading";
    case NSLayoutAttributeTrailing: return "trailing";
    case NSLayoutAttributeWidth: return "width";
    case NSLayoutAttributeHeight: return "height";
    case NSLayoutAttributeCenterX: return "centerX";
    case NSLayoutAttributeCenterY: return "centerY";
    default: return "notAnAttribute";
    }
}

} // namespace device
