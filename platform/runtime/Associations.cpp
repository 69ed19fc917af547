/*
 * Attaches values to an object under keys compared by address, in a list kept in the object's
 * ObjectExtras. The extras are created by the first set, never by a get. Each entry records
 * whether it owns a reference, and both replacement here and the object's disposal release only
 * owned values.
 */
#include "platform/runtime/Runtime.h"
#include "platform/runtime/Send.h"
#include "platform/runtime/internal/ObjectExtras.h"

#include <algorithm>

namespace {

ObjectExtras& extrasOf(id object)
{
    // A reference to the object's own pointer, so the assignment below stores the new extras in
    // the object.
    ObjectExtras*& extras = RuntimeAccess::extrasOf(object);
    if (!extras)
        extras = new ObjectExtras;
    return *extras;
}

} // namespace

void objc_setAssociatedObject(id object, const void* key, id value, objc_AssociationPolicy policy)
{
    if (!object)
        return;
    const bool owned = policy != OBJC_ASSOCIATION_ASSIGN;
    const bool copies = policy == OBJC_ASSOCIATION_COPY || policy == OBJC_ASSOCIATION_COPY_NONATOMIC;
    id stored = value;
    // The new reference is taken before the old one is released. Setting the same retained value
    // again thus moves its count from 2 to 3 and back, never through zero. A value whose class has
    // no copy method is retained instead.
    if (owned && value)
        stored = copies && class_respondsToSelector(object_getClass(value), SEL_("copy"))
            ? send<id()>(value, SEL_("copy"))
            : value->retain();

    auto& associations = extrasOf(object).associations;
    auto slot
        = std::find_if(associations.begin(), associations.end(), [&](const Association& a) { return a.key == key; });
    // Stays null and unowned when the key had no entry, so the release at the end is skipped.
    Association previous { key, nullptr, false };
    if (slot != associations.end()) {
        // Copied out first, because the slot is overwritten or erased next. A null value removes
        // the entry.
        previous = *slot;
        if (stored)
            *slot = Association { key, stored, owned };
        else
            associations.erase(slot);
    } else if (stored) {
        associations.push_back(Association { key, stored, owned });
    }
    // Released last: the old value's deallocation may reach back into this object.
    if (previous.owned)
        objc_release(previous.value);
}

id objc_getAssociatedObject(id object, const void* key)
{
    if (!object || !RuntimeAccess::extrasOf(object))
        return nullptr;
    for (const Association& association : RuntimeAccess::extrasOf(object)->associations) {
        // The value is returned without a retain; it is the caller's to keep alive if the
        // association may change.
        if (association.key == key)
            return association.value;
    }
    return nullptr;
}
