/*
 * Turns the effects a process recorded into JSON, reading them without changing the record.
 * effectsJson walks the record and hands its entries to effectJson, which converts the effect's
 * fields and then adds its kind. The conversion goes from a plist node to Foundation objects and
 * from there to JSON, with objectJson calling itself for arrays and dictionaries.
 */
#include "sim/dump/EffectsDump.h"

#include "platform/foundation/CollectionMessages.h"
#include "platform/foundation/Effects.h"
#include "platform/foundation/NSArray.h"
#include "platform/foundation/NSData.h"
#include "platform/foundation/NSDictionary.h"
#include "platform/foundation/NSNumber.h"
#include "platform/foundation/NSString.h"
#include "platform/foundation/PropertyListObjects.h"

#include <string>
#include <string_view>

namespace sim {

namespace {

// Keeping the kinds apart lets a boolean 1, an integer 1 and a real 1.0 stay distinct in the
// report.
nlohmann::json numberJson(id number)
{
    switch (NSNumberKindOf(number)) {
    case NSNumberKind::Boolean: return boolValueOf(number);
    case NSNumberKind::Real: return doubleValueOf(number);
    case NSNumberKind::Integer: break;
    }
    // Above the signed range an integer is unsigned, and shows as it is.
    if (std::string_view(send<const char*()>(number, SEL_("objCType"))) == "Q")
        return send<unsigned long long()>(number, SEL_("unsignedLongLongValue"));
    return longLongValueOf(number);
}

// A value made from a property list by the platform's own converter, which tells a negative
// integer from an unsigned one above INT64_MAX.
nlohmann::json objectJson(id object)
{
    if (isNSNumber(object))
        return numberJson(object);
    if (isNSString(object))
        return std::string(NSStringView(object));
    // Data shows by length alone, so three bytes are written as 3.
    if (isNSData(object))
        return NSDataBytes(object).size();
    if (isNSDate(object))
        return send<double()>(object, SEL_("timeIntervalSinceReferenceDate"));
    if (isNSArray(object)) {
        nlohmann::json items = nlohmann::json::array();
        for (long long i = 0, n = countOf(object); i < n; ++i)
            items.push_back(objectJson(objectAtIndex(object, i)));
        return items;
    }
    if (isNSDictionary(object)) {
        nlohmann::json entries = nlohmann::json::object();
        NSDictionaryForEach(
            object, [&](id key, id value) { entries[std::string(NSStringView(key))] = objectJson(value); });
        return entries;
    }
    // An object of a kind not tested above becomes null in its place, so an array keeps its
    // length.
    return nullptr;
}

} // namespace

nlohmann::json propertyListJson(plist_t node)
{
    // The pool ends the converted objects' autoreleases on return. The JSON holds its own copies
    // of strings and numbers, so it outlives them.
    AutoreleasePool pool;
    return objectJson(objectFromPlist(node));
}

nlohmann::json effectJson(const device::Effect& effect)
{
    nlohmann::json entry = propertyListJson(effect.fields.get());
    // Set after the conversion, so the effect's kind replaces a field that is also called "kind".
    // The fields must convert to an object or null: indexing any other JSON value by a key throws.
    entry["kind"] = effect.kind;
    return entry;
}

nlohmann::json effectsJson()
{
    nlohmann::json out = nlohmann::json::array();
    for (const device::Effect& effect : device::recordedEffects())
        out.push_back(effectJson(effect));
    return out;
}

} // namespace sim
