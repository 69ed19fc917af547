#include "platform/foundation/PropertyListObjects.h"

#include "platform/foundation/CollectionMessages.h"
#include "platform/foundation/NSArray.h"
#include "platform/foundation/NSData.h"
#include "platform/foundation/NSDictionary.h"
#include "platform/foundation/NSNumber.h"
#include "platform/foundation/NSString.h"
#include "platform/foundation/PropertyList.h"

#include <cmath>
#include <cstdlib>
#include <limits>
#include <memory>
#include <string>
#include <string_view>

namespace {

// unique_ptr does not call its deleter for null, so no check is needed. Freeing a container node
// also frees the children already attached to it.
struct NodeFree {
    void operator()(plist_t node) const { plist_free(node); }
};
using Node = std::unique_ptr<std::remove_pointer_t<plist_t>, NodeFree>;

// libplist hands back the same 64 bits for a negative integer and for an unsigned one above
// INT64_MAX (a 16-byte integer in a binary file, or a large decimal in XML); only the node's
// XML form tells the two apart, so it is asked for just when the top bit is set.
bool holdsNegativeInteger(plist_t node)
{
    char* xml = nullptr;
    uint32_t length = 0;
    plist_to_xml(node, &xml, &length);
    const bool negative = xml && std::string_view(xml, length).find("<integer>-") != std::string_view::npos;
    plist_to_xml_free(xml);
    return negative;
}

id numberOf(plist_t node)
{
    uint64_t bits = 0;
    plist_get_uint_val(node, &bits);
    // A value up to INT64_MAX, such as 5, takes the short way without any XML. With all 64 bits
    // set, the node is -1 if its XML shows a minus sign and 18446744073709551615 if not.
    if (bits <= static_cast<uint64_t>(std::numeric_limits<long long>::max()) || holdsNegativeInteger(node))
        return NSNumberWithLongLong(static_cast<long long>(bits));
    return NSNumberWithUnsignedLongLong(bits);
}

// libplist makes every new integer node signed; an unsigned one above INT64_MAX is made the way
// its reader makes it, from the decimal form.
plist_t unsignedNode(unsigned long long value)
{
    // The value is written as digits only, so nothing in the XML needs escaping. The caller owns
    // the resulting node.
    const std::string xml = "<plist><integer>" + std::to_string(value) + "</integer></plist>";
    plist_t node = nullptr;
    plist_from_xml(xml.data(), static_cast<uint32_t>(xml.size()), &node);
    return node;
}

} // namespace

id objectFromPlist(plist_t node)
{
    if (!node)
        return nullptr;
    switch (plist_get_node_type(node)) {
    case PLIST_BOOLEAN: {
        uint8_t value = 0;
        plist_get_bool_val(node, &value);
        return NSNumberWithBool(value != 0);
    }
    case PLIST_UINT: return numberOf(node);
    case PLIST_REAL: {
        double value = 0;
        plist_get_real_val(node, &value);
        return NSNumberWithDouble(value);
    }
    case PLIST_STRING:
    case PLIST_KEY: {
        char* text = nullptr;
        plist_get_string_val(node, &text);
        id string = NSStr(text ? text : "");
        std::free(text);
        return string;
    }
    case PLIST_DATA: {
        char* bytes = nullptr;
        uint64_t length = 0;
        plist_get_data_val(node, &bytes, &length);
        id data = NSDataWithBytes({ reinterpret_cast<const unsigned char*>(bytes), static_cast<size_t>(length) });
        std::free(bytes);
        return data;
    }
    case PLIST_DATE: {
        int32_t seconds = 0, microseconds = 0;
        plist_get_date_val(node, &seconds, &microseconds);
        return NSDateWithTimeIntervalSinceReferenceDate(seconds + microseconds / 1e6);
    }
    case PLIST_ARRAY: {
        id array = NSMutableArrayNew();
        for (uint32_t i = 0, n = plist_array_get_size(node); i < n; ++i) {
            if (id item = objectFromPlist(plist_array_get_item(node, i)))
                addObject(array, item);
        }
        return array;
    }
    case PLIST_DICT: {
        id dictionary = NSMutableDictionaryNew();
        device::forEachPlistEntry(node, [dictionary](const char* key, plist_t value) {
            if (id object = objectFromPlist(value))
                setObjectForKey(dictionary, object, NSStr(key));
        });
        return dictionary;
    }
    default: return nullptr;
    }
}

plist_t plistFromObject(id object)
{
    if (isNSString(object))
        return plist_new_string(std::string(NSStringView(object)).c_str());
    if (isNSNumber(object)) {
        switch (NSNumberKindOf(object)) {
        case NSNumberKind::Boolean: return plist_new_bool(boolValueOf(object));
        case NSNumberKind::Integer:
            if (std::string_view(send<const char*()>(object, SEL_("objCType"))) == "Q")
                return unsignedNode(send<unsigned long long()>(object, SEL_("unsignedLongLongValue")));
            return plist_new_uint(static_cast<uint64_t>(longLongValueOf(object)));
        case NSNumberKind::Real: return plist_new_real(doubleValueOf(object));
        }
    }
    if (isNSData(object)) {
        auto bytes = NSDataBytes(object);
        return plist_new_data(reinterpret_cast<const char*>(bytes.data()), bytes.size());
    }
    if (isNSDate(object)) {
        const double seconds = send<double()>(object, SEL_("timeIntervalSinceReferenceDate"));
        const double whole = std::floor(seconds);
        return plist_new_date(static_cast<int32_t>(whole), static_cast<int32_t>((seconds - whole) * 1e6));
    }
    if (isNSArray(object)) {
        Node array(plist_new_array());
        for (long long i = 0, n = countOf(object); i < n; ++i) {
            plist_t item = plistFromObject(objectAtIndex(object, i));
            if (!item)
                return nullptr;
            plist_array_append_item(array.get(), item);
        }
        return array.release();
    }
    if (isNSDictionary(object)) {
        Node dictionary(plist_new_dict());
        bool valid = true;
        NSDictionaryForEach(object, [&](id key, id value) {
            plist_t item = valid && isNSString(key) ? plistFromObject(value) : nullptr;
            if (!item) {
                valid = false;
                return;
            }
            plist_dict_set_item(dictionary.get(), std::string(NSStringView(key)).c_str(), item);
        });
        return valid ? dictionary.release() : nullptr;
    }
    return nullptr;
}
