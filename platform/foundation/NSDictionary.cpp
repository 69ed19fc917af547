#include "platform/foundation/NSDictionary.h"

#include "platform/foundation/NSArray.h"
#include "platform/foundation/NSString.h"
#include "platform/foundation/internal/FoundationObjects.h"
#include "platform/runtime/ClassTable.h"
#include "platform/runtime/ObjectMessages.h"

namespace {

id objectForKey(id self, SEL, id key)
{
    if (!key)
        return nullptr;
    DictionaryObject* dictionary = asDictionary(self);
    auto found = dictionary->index.find(Ref<Object>(key));
    return found == dictionary->index.end() ? nullptr : dictionary->entries[found->second].second.get();
}

void removeObjectForKey(id self, SEL, id key)
{
    DictionaryObject* dictionary = asDictionary(self);
    auto found = key ? dictionary->index.find(Ref<Object>(key)) : dictionary->index.end();
    if (found == dictionary->index.end())
        return;
    // Read before the index entry is erased, since erasing invalidates `found`.
    const size_t position = found->second;
    dictionary->index.erase(found);
    auto removed = std::move(dictionary->entries[position]); // released after the tables are consistent
    dictionary->entries.erase(dictionary->entries.begin() + static_cast<ptrdiff_t>(position));
    // Entries behind the removed one have moved down by one. Removing position 1 of 4 turns slots
    // 2 and 3 into 1 and 2, at a cost that grows with the size of the dictionary.
    for (auto& [entryKey, slot] : dictionary->index) {
        if (slot > position)
            --slot;
    }
}

void setObjectForKey(id self, SEL, id object, id key)
{
    if (!key)
        return;
    // Storing nil means removing the key.
    if (!object) {
        removeObjectForKey(self, nullptr, key);
        return;
    }
    DictionaryObject* dictionary = asDictionary(self);
    auto found = dictionary->index.find(Ref<Object>(key));
    if (found != dictionary->index.end()) {
        // The key stored first and its position stay; only the value changes.
        dictionary->entries[found->second].second = Ref<Object>(object);
        return;
    }
    // Keys are copied, as Foundation does, so a later change to a mutable key cannot reach in.
    Ref<Object> storedKey = adopt(send<id()>(key, SEL_("copy")));
    // The size before the append is the new entry's position: with three entries present, the
    // fourth gets slot 3. Swapping these two lines would make it off by one.
    dictionary->index.emplace(storedKey, dictionary->entries.size());
    dictionary->entries.emplace_back(storedKey, Ref<Object>(object));
}

void removeAllObjects(id self, SEL)
{
    DictionaryObject* dictionary = asDictionary(self);
    // Moved out so that the objects are released on return, when both tables are already empty.
    auto entries = std::move(dictionary->entries);
    dictionary->entries.clear();
    dictionary->index.clear();
}

long long count(id self, SEL) { return static_cast<long long>(asDictionary(self)->entries.size()); }

// Follows insertion order for keys and values alike, so allKeys and allValues match position by
// position.
id collect(id self, bool keys)
{
    id array = NSMutableArrayNew();
    for (const auto& [key, value] : asDictionary(self)->entries)
        send<void(id)>(array, SEL_("addObject:"), keys ? key.get() : value.get());
    return array;
}

id allKeys(id self, SEL) { return collect(self, true); }
id allValues(id self, SEL) { return collect(self, false); }

bool isEqual(id self, SEL, id other)
{
    if (self == other)
        return true;
    if (!isNSDictionary(other) || asDictionary(other)->entries.size() != asDictionary(self)->entries.size())
        return false;
    for (const auto& [key, value] : asDictionary(self)->entries) {
        id theirs = objectForKey(other, nullptr, key);
        if (!theirs || !isEqual(value, theirs))
            return false;
    }
    return true;
}

// Equal dictionaries have equal counts, so this agrees with isEqual:, though all dictionaries of
// one size share a hash.
unsigned long hash(id self, SEL) { return asDictionary(self)->entries.size(); }

// Values are shared, not duplicated, and order is kept. The caller owns the result.
id copyInto(id self, Class cls)
{
    id copy = class_createInstance(cls);
    for (const auto& [key, value] : asDictionary(self)->entries)
        setObjectForKey(copy, nullptr, value, key);
    return copy;
}

id copy(id self, SEL)
{
    // Only a plain NSDictionary can stand in for its own copy; a mutable one could still change,
    // so its entries go into a new object.
    if (object_getClass(self) == NSDictionaryClass())
        return self->retain();
    return copyInto(self, NSDictionaryClass());
}
id mutableCopy(id self, SEL) { return copyInto(self, NSMutableDictionaryClass()); }
id description(id self, SEL) { return NSStr(describeObject(self)); }

// Creates an instance of whichever class received the message, so sending it to
// NSMutableDictionary gives a mutable one.
id dictionary(id cls, SEL) { return class_createInstance(static_cast<Class>(cls))->autorelease(); }
id dictionaryWithDictionary(id cls, SEL, id other)
{
    id made = class_createInstance(static_cast<Class>(cls));
    // Anything that is not a dictionary gives an empty result.
    if (isNSDictionary(other)) {
        for (const auto& [key, value] : asDictionary(other)->entries)
            setObjectForKey(made, nullptr, value, key);
    }
    return made->autorelease();
}

} // namespace

Class NSDictionaryClass()
{
    static Class cls = defineClass({
        .name = "NSDictionary",
        .superclass = objc_getClass("NSObject"),
        .methods = {
            { "objectForKey:", objectForKey },
            { "count", count },
            { "allKeys", allKeys },
            { "allValues", allValues },
            { "isEqual:", isEqual },
            { "hash", hash },
            { "description", description },
            { "copy", copy },
            { "mutableCopy", mutableCopy },
        },
        .classMethods = {
            { "dictionary", dictionary },
            { "dictionaryWithDictionary:", dictionaryWithDictionary },
        },
        .native = nativeLayoutOf<DictionaryObject>(),
    });
    return cls;
}

Class NSMutableDictionaryClass()
{
    static Class cls = defineClass({
        .name = "NSMutableDictionary",
        .superclass = NSDictionaryClass(),
        .methods = {
            { "setObject:forKey:", setObjectForKey },
            { "removeObjectForKey:", removeObjectForKey },
            { "removeAllObjects", removeAllObjects },
        },
    });
    return cls;
}

id NSMutableDictionaryNew() { return class_createInstance(NSMutableDictionaryClass())->autorelease(); }

bool isNSDictionary(id object) { return object_isKindOfClass(object, NSDictionaryClass()); }

void NSDictionaryForEach(id dictionary, const std::function<void(id key, id value)>& visit)
{
    // Visits nothing when given an object of another kind.
    if (!isNSDictionary(dictionary))
        return;
    // `visit` must not add or remove entries in this dictionary, as that would invalidate the
    // iteration over the vector.
    for (const auto& [key, value] : asDictionary(dictionary)->entries)
        visit(key, value);
}
