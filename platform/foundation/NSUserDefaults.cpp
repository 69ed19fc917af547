#include "platform/foundation/NSUserDefaults.h"

#include "platform/foundation/DefaultsStore.h"
#include "platform/foundation/NSDictionary.h"
#include "platform/foundation/NSString.h"
#include "platform/foundation/PropertyListObjects.h"
#include "platform/foundation/SystemLog.h"
#include "platform/runtime/ClassTable.h"

#include <unordered_map>

namespace {

// A domain's content as objects, converted once per store generation.
struct CachedDomain {
    uint64_t generation { 0 };
    Ref<Object> dictionary;
};

// is_transparent, together with std::equal_to<>, lets find take a string_view without building a
// std::string. Stored names are hashed as views too, so both kinds of key land in the same bucket.
struct NameHash {
    using is_transparent = void;
    size_t operator()(std::string_view name) const { return std::hash<std::string_view>()(name); }
};

struct DefaultsObject : Object {
    std::unordered_map<std::string, CachedDomain, NameHash, std::equal_to<>> domains;
};

DefaultsObject* asDefaults(id self) { return static_cast<DefaultsObject*>(self); }

// Returns a borrowed dictionary that the cache owns. With generation 3 cached and a snapshot at 4
// it converts again; the next read at 4 returns the same object.
id domainDictionary(id self, std::string_view domain)
{
    const device::DomainSnapshot& snapshot = device::DefaultsStore::shared().snapshot(domain);
    auto& domains = asDefaults(self)->domains;
    auto found = domains.find(domain);
    if (found == domains.end())
        found = domains.emplace(std::string(domain), CachedDomain {}).first;
    CachedDomain& cached = found->second;
    // A new entry has no dictionary, so it is loaded whatever its generation says.
    if (!cached.dictionary || cached.generation != snapshot.generation) {
        // Values read from the old content stay alive until the caller's pool drains.
        objc_autorelease(cached.dictionary.leak());
        // This pool must open after the old dictionary is autoreleased, or the old values would
        // die at the end of this block. It frees the temporaries of the conversion, such as key
        // strings, while the Ref keeps the new dictionary.
        AutoreleasePool pool;
        cached.dictionary = objectFromPlist(snapshot.content.get());
        cached.generation = snapshot.generation;
    }
    return cached.dictionary.get();
}

id standardUserDefaults(id, SEL)
{
    // adopt takes over the reference from class_createInstance, and the static keeps the object
    // for the life of the process.
    static Ref<Object> shared = adopt(class_createInstance(NSUserDefaultsClass()));
    return shared.get();
}

id objectForKeyInDomain(id self, SEL, id key, id domain)
{
    if (!isNSString(key) || !isNSString(domain))
        return nullptr;
    // The value belongs to the cached content, which outlives the caller's autorelease pool.
    return send<id(id)>(domainDictionary(self, NSStringView(domain)), SEL_("objectForKey:"), key);
}

// A null value leaves the node null, which asks the store to remove the key. The node passes to
// the store by move.
void setObjectForKeyInDomain(id, SEL, id value, id key, id domain)
{
    if (!isNSString(key) || !isNSString(domain))
        return;
    device::PlistPtr node;
    if (value) {
        node.reset(plistFromObject(value));
        // A failed conversion also gives a null node, so it must return here; otherwise an
        // unsupported value would delete the stored key.
        if (!node) {
            device::systemLog(std::string("NSUserDefaults: refusing a value that is not a property list for key ")
                + std::string(NSStringView(key)));
            return;
        }
    }
    device::DefaultsStore::shared().setValue(NSStringView(domain), NSStringView(key), std::move(node));
}

void removeObjectForKeyInDomain(id self, SEL, id key, id domain)
{
    setObjectForKeyInDomain(self, nullptr, nullptr, key, domain);
}

id persistentDomainForName(id self, SEL, id domain)
{
    if (!isNSString(domain))
        return nullptr;
    // The cached dictionary is a mutable one, so callers are given the result of copy instead. The
    // autorelease balances the reference that copy returns.
    return send<id()>(domainDictionary(self, NSStringView(domain)), SEL_("copy"))->autorelease();
}

void removePersistentDomainForName(id, SEL, id domain)
{
    if (isNSString(domain))
        device::DefaultsStore::shared().removeDomain(NSStringView(domain));
}

bool synchronize(id, SEL) { return device::DefaultsStore::shared().synchronize(); }

} // namespace

Class NSUserDefaultsClass()
{
    static Class cls = defineClass({
        .name = "NSUserDefaults",
        .superclass = objc_getClass("NSObject"),
        .methods = {
            { "objectForKey:inDomain:", objectForKeyInDomain },
            { "setObject:forKey:inDomain:", setObjectForKeyInDomain },
            { "removeObjectForKey:inDomain:", removeObjectForKeyInDomain },
            { "persistentDomainForName:", persistentDomainForName },
            { "removePersistentDomainForName:", removePersistentDomainForName },
            { "synchronize", synchronize },
        },
        .classMethods = {
            { "standardUserDefaults", standardUserDefaults },
        },
        .native = nativeLayoutOf<DefaultsObject>(),
    });
    return cls;
}
