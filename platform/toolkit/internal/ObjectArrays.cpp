/*
 * Copies elements one by one between vectors of references and Foundation arrays, so later changes
 * to one container do not show in the other.
 */
#include "platform/toolkit/internal/ObjectArrays.h"

#include "platform/foundation/CollectionMessages.h"
#include "platform/foundation/NSArray.h"

namespace device {

id arrayOfObjects(const std::vector<Ref<Object>>& objects)
{
    id building = NSMutableArrayNew();
    for (const Ref<Object>& object : objects)
        addObject(building, object.get());
    return objc_autorelease(send<id()>(building, SEL_("copy")));
}

std::vector<Ref<Object>> objectsOfArray(id array)
{
    std::vector<Ref<Object>> objects;
    // Checked before counting, so an object of another kind gives an empty list.
    if (!isNSArray(array))
        return objects;
    const long long count = countOf(array);
    objects.reserve(static_cast<size_t>(count));
    for (long long i = 0; i < count; ++i)
        objects.emplace_back(objectAtIndex(array, i));
    return objects;
}

} // namespace device
