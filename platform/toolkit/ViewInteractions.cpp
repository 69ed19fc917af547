/*
 * Keeps each view's interactions in a mutable array associated with the view and tells an
 * interaction when it changes views. Adding one that already has a view first sends that view
 * removeInteraction:, so the interaction hears of leaving before it hears of arriving. In both
 * directions the array changes before the interaction is told.
 */
#include "platform/toolkit/ViewInteractions.h"

#include "platform/foundation/CollectionMessages.h"
#include "platform/foundation/NSArray.h"
#include "platform/runtime/ClassTable.h"
#include "platform/toolkit/ControllerMessages.h"
#include "platform/toolkit/UIView.h"
#include "platform/toolkit/internal/ObjectArrays.h"

namespace {

// The key of the associated mutable array that holds a view's interactions.
const char kInteractionsKey = 0;

// Passing false lets removal and reading leave a view without an array when it never had an
// interaction.
id interactionList(id view, bool create)
{
    id list = objc_getAssociatedObject(view, &kInteractionsKey);
    if (!list && create) {
        list = NSMutableArrayNew();
        objc_setAssociatedObject(view, &kInteractionsKey, list, OBJC_ASSOCIATION_RETAIN_NONATOMIC);
    }
    return list;
}

// A null view means the interaction is leaving. Both messages are sent back to back, so the list
// already shows the new state at willMoveToView:.
void moveInteraction(id interaction, id view)
{
    send<void(id)>(interaction, SEL_("willMoveToView:"), view);
    send<void(id)>(interaction, SEL_("didMoveToView:"), view);
}

void removeInteraction(id self, SEL, id interaction)
{
    id list = interactionList(self, false);
    if (!interaction || !send<bool(id)>(list, SEL_("containsObject:"), interaction))
        return;
    // The array may hold the last reference, and the interaction must still receive its two
    // messages.
    const Ref<Object> keep(interaction);
    send<void(id)>(list, SEL_("removeObject:"), interaction);
    moveInteraction(interaction, nullptr);
}

void addInteraction(id self, SEL, id interaction)
{
    if (!interaction)
        return;
    const Ref<Object> keep(interaction);
    // The interaction itself is asked for its view. Where it names this same view, it is taken out
    // and appended again, so it moves to the end.
    if (id previous = viewOf(interaction))
        send<void(id)>(previous, SEL_("removeInteraction:"), interaction);
    addObject(interactionList(self, true), interaction);
    moveInteraction(interaction, self);
}

id interactions(id self, SEL)
{
    id list = interactionList(self, false);
    // Hands out a copy, so later additions and removals do not alter the caller's array; with no
    // list the result is an empty array, not null.
    return list ? objc_autorelease(send<id()>(list, SEL_("copy"))) : device::arrayOfObjects({});
}

} // namespace

namespace device {

void installViewInteractions()
{
    // The static's initialiser runs once, so repeated calls add the methods a single time.
    static const bool installed = [] {
        addMethods(UIViewClass(),
            {
                { "addInteraction:", addInteraction },
                { "removeInteraction:", removeInteraction },
                { "interactions", interactions },
            });
        return true;
    }();
    (void)installed;
}

} // namespace device
