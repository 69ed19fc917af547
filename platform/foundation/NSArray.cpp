/*
 * Implements the immutable and mutable array classes over one vector of strong references, which
 * the methods reach through itemsOf. The class functions build the method tables on their first
 * call; the mutable class inherits the reading methods and adds those that change the vector. A
 * nil object to add or an index out of range ends in runtimeFatal. NSArrayObjects goes through
 * messages instead of the vector, so it also serves objects with another layout.
 */
#include "platform/foundation/NSArray.h"

#include "platform/foundation/NSString.h"
#include "platform/foundation/internal/FoundationObjects.h"
#include "platform/runtime/ClassTable.h"
#include "platform/runtime/ObjectMessages.h"

namespace {

std::vector<Ref<Object>>& itemsOf(id self) { return asArray(self)->items; }

// `limit` is one past the highest permitted index. An empty array read at 0 reports "[0 .. -1]";
// the cast to a signed type comes before the subtraction because an unsigned 0 - 1 would wrap to a
// huge number.
void checkIndex(id self, long long index, size_t limit)
{
    if (index < 0 || static_cast<size_t>(index) >= limit) {
        runtimeFatal(std::string("-[") + object_getClassName(self) + "]: index " + std::to_string(index)
            + " beyond bounds [0 .. " + std::to_string(static_cast<long long>(limit) - 1) + "]");
    }
}

long long count(id self, SEL) { return static_cast<long long>(itemsOf(self).size()); }
id objectAtIndex(id self, SEL, long long index)
{
    checkIndex(self, index, itemsOf(self).size());
    return itemsOf(self)[static_cast<size_t>(index)];
}
id firstObject(id self, SEL) { return itemsOf(self).empty() ? nullptr : itemsOf(self).front().get(); }
id lastObject(id self, SEL) { return itemsOf(self).empty() ? nullptr : itemsOf(self).back().get(); }

long long indexOfObject(id self, SEL, id object)
{
    auto& items = itemsOf(self);
    for (size_t i = 0; i < items.size(); ++i) {
        // The pointer test comes first and spares an isEqual call for the same object. The lowest
        // match wins, so of two equal elements the earlier index is returned.
        if (items[i].get() == object || isEqual(items[i], object))
            return static_cast<long long>(i);
    }
    return NSNotFound;
}
bool containsObject(id self, SEL, id object) { return object && indexOfObject(self, nullptr, object) != NSNotFound; }

void addObject(id self, SEL, id object)
{
    if (!object)
        runtimeFatal(std::string("-[") + object_getClassName(self) + " addObject:]: object cannot be nil");
    itemsOf(self).emplace_back(object);
}
void insertObjectAtIndex(id self, SEL, id object, long long index)
{
    if (!object)
        runtimeFatal(std::string("-[") + object_getClassName(self) + " insertObject:atIndex:]: object cannot be nil");
    // One more than the size, so that inserting at the end is allowed: with 3 items, index 3
    // appends and index 4 stops the process.
    checkIndex(self, index, itemsOf(self).size() + 1);
    itemsOf(self).emplace(itemsOf(self).begin() + index, object);
}
void removeObjectAtIndex(id self, SEL, long long index)
{
    checkIndex(self, index, itemsOf(self).size());
    // Keeps the element alive past the erase, so that if this was its last reference it is
    // destroyed only when the vector is whole again.
    Ref<Object> removed = itemsOf(self)[static_cast<size_t>(index)];
    itemsOf(self).erase(itemsOf(self).begin() + index);
}
void removeObject(id self, SEL, id object)
{
    // Every match goes, not just the first: removing b from [a, b, b] leaves [a]. `removed` holds
    // the matches until the vector has been replaced, so code run by their destruction sees the
    // final contents.
    std::vector<Ref<Object>> kept;
    std::vector<Ref<Object>> removed;
    for (auto& item : itemsOf(self))
        (item.get() == object || isEqual(item, object) ? removed : kept).push_back(item);
    itemsOf(self) = std::move(kept);
}
void removeAllObjects(id self, SEL)
{
    // Moved out first, so the elements are released on return, when the array is already empty.
    auto removed = std::move(itemsOf(self));
    itemsOf(self).clear();
}

bool isEqual(id self, SEL, id other)
{
    if (self == other)
        return true;
    // The class test must precede the size test, since itemsOf reads `other` as an array.
    // Subclasses pass, so a mutable and an immutable array with equal elements are equal.
    if (!isNSArray(other) || itemsOf(other).size() != itemsOf(self).size())
        return false;
    for (size_t i = 0; i < itemsOf(self).size(); ++i) {
        if (!isEqual(itemsOf(self)[i], itemsOf(other)[i].get()))
            return false;
    }
    return true;
}
// Equal arrays have equal counts, so this agrees with isEqual:. Arrays of the same length share a
// hash, and adding or removing an element changes it.
unsigned long hash(id self, SEL) { return itemsOf(self).size(); }

id copyInto(id self, Class cls)
{
    id copy = class_createInstance(cls);
    // Copies the references, not the objects: both arrays then share the same elements.
    itemsOf(copy) = itemsOf(self);
    return copy;
}
id copy(id self, SEL)
{
    // An exact NSArray has no methods that change it, so it can serve as its own copy; a mutable
    // array or other subclass gets a new NSArray. Neither result is autoreleased here, so the
    // caller owns it.
    return object_getClass(self) == NSArrayClass() ? self->retain() : copyInto(self, NSArrayClass());
}
id mutableCopy(id self, SEL) { return copyInto(self, NSMutableArrayClass()); }
id description(id self, SEL) { return NSStr(describeObject(self)); }

id array(id cls, SEL) { return class_createInstance(static_cast<Class>(cls))->autorelease(); }
id arrayWithArray(id cls, SEL, id other)
{
    id made = class_createInstance(static_cast<Class>(cls));
    // Anything that is not an array yields an empty one.
    if (isNSArray(other))
        itemsOf(made) = itemsOf(other);
    return made->autorelease();
}

} // namespace

Class NSArrayClass()
{
    static Class cls = defineClass({
        .name = "NSArray",
        .superclass = objc_getClass("NSObject"),
        .methods = {
            { "count", count },
            { "objectAtIndex:", objectAtIndex },
            { "firstObject", firstObject },
            { "lastObject", lastObject },
            { "containsObject:", containsObject },
            { "indexOfObject:", indexOfObject },
            { "isEqual:", isEqual },
            { "hash", hash },
            { "description", description },
            { "copy", copy },
            { "mutableCopy", mutableCopy },
        },
        .classMethods = {
            { "array", array },
            { "arrayWithArray:", arrayWithArray },
        },
        .native = nativeLayoutOf<ArrayObject>(),
    });
    return cls;
}

Class NSMutableArrayClass()
{
    // Asking for the superclass defines NSArray first if need be. The native layout is given
    // there, and these methods rely on it when they call itemsOf.
    static Class cls = defineClass({
        .name = "NSMutableArray",
        .superclass = NSArrayClass(),
        .methods = {
            { "addObject:", addObject },
            { "insertObject:atIndex:", insertObjectAtIndex },
            { "removeObjectAtIndex:", removeObjectAtIndex },
            { "removeObject:", removeObject },
            { "removeAllObjects", removeAllObjects },
        },
    });
    return cls;
}

id NSMutableArrayNew() { return class_createInstance(NSMutableArrayClass())->autorelease(); }

id NSArrayOf(std::initializer_list<id> objects)
{
    id array = class_createInstance(NSArrayClass());
    for (id object : objects) {
        if (!object)
            runtimeFatal("NSArrayOf: object cannot be nil");
        itemsOf(array).emplace_back(object);
    }
    return array->autorelease();
}

bool isNSArray(id object) { return object_isKindOfClass(object, NSArrayClass()); }

std::vector<id> NSArrayObjects(id array)
{
    std::vector<id> objects;
    const long long count = send<long long()>(array, SEL_("count"));
    // A negative count would become an enormous size_t, so it reserves nothing; the loop below
    // then does not run and the result is empty.
    objects.reserve(static_cast<size_t>(count > 0 ? count : 0));
    for (long long index = 0; index < count; ++index)
        objects.push_back(send<id(long long)>(array, SEL_("objectAtIndex:"), index));
    return objects;
}
