#include "platform/foundation/NSSet.h"

#include "platform/foundation/NSArray.h"
#include "platform/foundation/NSString.h"
#include "platform/foundation/internal/FoundationObjects.h"
#include "platform/runtime/ClassTable.h"
#include "platform/runtime/ObjectMessages.h"

#include <algorithm>

namespace {

std::vector<Ref<Object>>& itemsOf(id self) { return asSet(self)->items; }

auto findIn(id self, id object)
{
    auto& items = itemsOf(self);
    return std::find_if(items.begin(), items.end(),
        [&](const Ref<Object>& item) { return item.get() == object || isEqual(item, object); });
}

bool containsObject(id self, SEL, id object) { return object && findIn(self, object) != itemsOf(self).end(); }
void addObject(id self, SEL, id object)
{
    // The first of several equal objects stays: after the number 1, adding 1.0 changes nothing.
    if (object && !containsObject(self, nullptr, object))
        itemsOf(self).emplace_back(object);
}
void removeObject(id self, SEL, id object)
{
    auto found = object ? findIn(self, object) : itemsOf(self).end();
    if (found == itemsOf(self).end())
        return;
    // This reference keeps the object alive until the erase is done; otherwise its last release
    // could run code that reaches the vector while items are being moved.
    Ref<Object> removed = *found;
    itemsOf(self).erase(found);
}
long long count(id self, SEL) { return static_cast<long long>(itemsOf(self).size()); }
id allObjects(id self, SEL)
{
    id array = NSMutableArrayNew();
    for (auto& item : itemsOf(self))
        send<void(id)>(array, SEL_("addObject:"), item.get());
    return array;
}
bool isEqual(id self, SEL, id other)
{
    if (self == other)
        return true;
    if (!isNSSet(other) || itemsOf(other).size() != itemsOf(self).size())
        return false;
    // Equal counts and no duplicates make one direction enough: if each item here is in the other
    // set, that set has no room for an extra.
    return std::all_of(itemsOf(self).begin(), itemsOf(self).end(),
        [&](const Ref<Object>& item) { return containsObject(other, nullptr, item); });
}
// Equal sets have equal counts whatever their order. Sets of the same size collide, and a mutable
// set's hash changes with its count.
unsigned long hash(id self, SEL) { return itemsOf(self).size(); }
id copy(id self, SEL)
{
    // Only an exact NSSet can be shared. A mutable one is copied into a new NSSet holding the same
    // objects, and either way the caller owns a reference.
    if (object_getClass(self) == NSSetClass())
        return self->retain();
    id made = class_createInstance(NSSetClass());
    itemsOf(made) = itemsOf(self);
    return made;
}
id description(id self, SEL) { return NSStr(describeObject(self)); }
id set(id cls, SEL) { return class_createInstance(static_cast<Class>(cls))->autorelease(); }
id setWithArray(id cls, SEL, id array)
{
    id made = class_createInstance(static_cast<Class>(cls));
    // Called as a function because a plain NSSet has no addObject: message. An array of a, b, a
    // gives two items.
    for (long long i = 0, n = send<long long()>(array, SEL_("count")); i < n; ++i)
        addObject(made, nullptr, send<id(long long)>(array, SEL_("objectAtIndex:"), i));
    return made->autorelease();
}

} // namespace

Class NSSetClass()
{
    static Class cls = defineClass({
        .name = "NSSet",
        .superclass = objc_getClass("NSObject"),
        .methods = {
            { "count", count },
            { "containsObject:", containsObject },
            { "allObjects", allObjects },
            { "isEqual:", isEqual },
            { "hash", hash },
            { "copy", copy },
            { "description", description },
        },
        .classMethods = {
            { "set", set },
            { "setWithArray:", setWithArray },
        },
        .native = nativeLayoutOf<SetObject>(),
    });
    return cls;
}

Class NSMutableSetClass()
{
    static Class cls = defineClass({
        .name = "NSMutableSet",
        .superclass = NSSetClass(),
        .methods = {
            { "addObject:", addObject },
            { "removeObject:", removeObject },
        },
    });
    return cls;
}

id NSSetOf(std::initializer_list<id> objects)
{
    id made = class_createInstance(NSSetClass());
    for (id object : objects)
        addObject(made, nullptr, object);
    return made->autorelease();
}

bool isNSSet(id object) { return object_isKindOfClass(object, NSSetClass()); }
