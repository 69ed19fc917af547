// Descriptions of objects, as %@ and the description message give them: property-list
// values in the OpenStep style, anything else as "<Class: address>".
#include "platform/foundation/NSArray.h"
#include "platform/foundation/NSData.h"
#include "platform/foundation/NSDictionary.h"
#include "platform/foundation/NSSet.h"
#include "platform/foundation/NSString.h"
#include "platform/foundation/internal/FoundationObjects.h"

#include <cctype>
#include <cstdio>
#include <ctime>

namespace {

// Decides how a string looks inside a container. Text made only of letters, digits and _ . $ / : -
// stays bare; anything else is put in double quotes, so a b becomes "a b". The empty string is
// quoted too, as it would otherwise leave no trace in the output.
std::string quotedIfNeeded(std::string_view text)
{
    // The parameter is unsigned char because std::isalnum is undefined for negative values, which
    // non-ASCII bytes are where char is signed.
    const bool plain = !text.empty() && std::all_of(text.begin(), text.end(), [](unsigned char c) {
        return std::isalnum(c) || c == '_' || c == '.' || c == '$' || c == '/' || c == ':' || c == '-';
    });
    if (plain)
        return std::string(text);
    std::string quoted = "\"";
    for (char c : text) {
        // Only the escaping backslash is added here; the character itself follows at the end of
        // the loop body. A newline is replaced outright, hence its continue.
        if (c == '"' || c == '\\')
            quoted += '\\';
        if (c == '\n') {
            quoted += "\\n";
            continue;
        }
        quoted += c;
    }
    return quoted + "\"";
}

// Strings must be caught before describeObject, which returns them raw; quoting applies only
// within a container.
std::string nested(id object, int indent)
{
    return isNSString(object) ? quotedIfNeeded(NSStringView(object)) : describeObject(object, indent);
}

// Items sit one level deeper than the brackets, at four spaces a level. At indent 0 the strings a
// and b give "(", "    a,", "    b", ")" on four lines; an empty list gives just the two brackets.
std::string describeList(const std::vector<Ref<Object>>& items, int indent, const char* open, const char* close)
{
    const std::string inner(static_cast<size_t>(indent + 1) * 4, ' ');
    std::string text = open;
    text += "\n";
    for (size_t i = 0; i < items.size(); ++i)
        text += inner + nested(items[i], indent + 1) + (i + 1 < items.size() ? ",\n" : "\n");
    return text + std::string(static_cast<size_t>(indent) * 4, ' ') + close;
}

} // namespace

std::string describeObject(id object, int indent)
{
    if (!object)
        return "(null)";
    if (isNSString(object))
        return std::string(NSStringView(object));
    if (isNSDictionary(object)) {
        // Unlike list items, each entry ends in a semicolon, the last one included.
        const std::string inner(static_cast<size_t>(indent + 1) * 4, ' ');
        std::string text = "{\n";
        for (const auto& [key, value] : asDictionary(object)->entries)
            text += inner + nested(key, indent + 1) + " = " + nested(value, indent + 1) + ";\n";
        return text + std::string(static_cast<size_t>(indent) * 4, ' ') + "}";
    }
    if (isNSArray(object))
        return describeList(asArray(object)->items, indent, "(", ")");
    if (isNSSet(object))
        return describeList(asSet(object)->items, indent, "{(", ")}");
    if (isNSData(object)) {
        std::string text = "<";
        char hex[3];
        const auto& bytes = asData(object)->bytes;
        for (size_t i = 0; i < bytes.size(); ++i) {
            // Groups the digits by four bytes: 01 02 03 04 05 is written as <01020304 05>.
            if (i && i % 4 == 0)
                text += ' ';
            std::snprintf(hex, sizeof hex, "%02x", bytes[i]);
            text += hex;
        }
        return text + ">";
    }
    if (isNSDate(object)) {
        // Seconds between 1970 and the reference date of 2001-01-01.
        const std::time_t unix = static_cast<std::time_t>(asDate(object)->sinceReferenceDate + 978307200.0);
        std::tm utc {};
        gmtime_r(&unix, &utc);
        char text[40];
        std::strftime(text, sizeof text, "%Y-%m-%d %H:%M:%S +0000", &utc);
        return text;
    }
    // Any other object speaks for itself through its description message; an answer that is not a
    // string becomes "(null)".
    id described = send<id()>(object, SEL_("description"));
    return isNSString(described) ? std::string(NSStringView(described)) : "(null)";
}
