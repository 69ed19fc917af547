#include "platform/foundation/NSURL.h"

#include "platform/foundation/NSString.h"
#include "platform/foundation/internal/FoundationObjects.h"
#include "platform/runtime/ClassTable.h"

#include <cctype>

namespace {

// A '%' is not in this set: isValidURL handles it as an escape of its own, and fileURLWithPath
// encodes it as %25.
bool isAllowed(unsigned char c)
{
    return std::isalnum(c)
        || std::string_view("-._~:/?#[]@!$&'()*+,;=").find(static_cast<char>(c)) != std::string_view::npos;
}

bool isValidURL(std::string_view text)
{
    if (text.empty())
        return false;
    for (size_t i = 0; i < text.size(); ++i) {
        const unsigned char c = static_cast<unsigned char>(text[i]);
        if (c == '%') {
            // An escape needs two more characters, so "%4" fails on length (0 + 2 >= 2) before
            // text[i + 2] could be read past the end, while "%41" goes on to the hex check.
            if (i + 2 >= text.size() || !std::isxdigit(static_cast<unsigned char>(text[i + 1]))
                || !std::isxdigit(static_cast<unsigned char>(text[i + 2])))
                return false;
            i += 2;
        } else if (!isAllowed(c)) {
            return false;
        }
    }
    return true;
}

struct Parts {
    std::string_view scheme, host, path, query;
};

Parts split(std::string_view text)
{
    Parts parts;
    const size_t colon = text.find(':');
    const size_t firstDelimiter = text.find_first_of("/?#");
    // A colon ends a scheme only if it comes before any '/', '?' or '#' and the text starts with a
    // letter, so "/a:b" is all path.
    if (colon != std::string_view::npos && colon > 0
        && (firstDelimiter == std::string_view::npos || colon < firstDelimiter)
        && std::isalpha(static_cast<unsigned char>(text[0]))) {
        parts.scheme = text.substr(0, colon);
        text.remove_prefix(colon + 1);
    }
    if (text.starts_with("//")) {
        text.remove_prefix(2);
        const size_t end = text.find_first_of("/?#");
        parts.host = text.substr(0, end);
        text = end == std::string_view::npos ? std::string_view() : text.substr(end);
        // User info is cut before the port is looked for, because a password may hold a colon too.
        const size_t at = parts.host.rfind('@');
        if (at != std::string_view::npos)
            parts.host.remove_prefix(at + 1);
        const size_t port = parts.host.rfind(':');
        // A host with a ']' is left uncut, since its last colon may belong to an IPv6 address.
        if (port != std::string_view::npos && parts.host.find(']') == std::string_view::npos)
            parts.host = parts.host.substr(0, port);
    }
    // The fragment goes first, so a '?' inside it is not taken for the start of the query.
    const size_t fragment = text.find('#');
    text = text.substr(0, fragment);
    const size_t question = text.find('?');
    parts.path = text.substr(0, question);
    if (question != std::string_view::npos)
        parts.query = text.substr(question + 1);
    return parts;
}

std::string_view textOf(id self) { return asURL(self)->absolute; }
id partOrNone(std::string_view part, bool present) { return present ? NSStr(part) : nullptr; }

id absoluteString(id self, SEL) { return NSStr(textOf(self)); }
id scheme(id self, SEL) { return partOrNone(split(textOf(self)).scheme, !split(textOf(self)).scheme.empty()); }
id host(id self, SEL) { return partOrNone(split(textOf(self)).host, !split(textOf(self)).host.empty()); }
id path(id self, SEL) { return NSStr(split(textOf(self)).path); }
id query(id self, SEL)
{
    return partOrNone(split(textOf(self)).query, textOf(self).find('?') != std::string_view::npos);
}
bool isFileURL(id self, SEL) { return asURL(self)->fileURL; }
bool isEqual(id self, SEL, id other) { return isNSURL(other) && textOf(self) == textOf(other); }
unsigned long hash(id self, SEL) { return std::hash<std::string_view>()(textOf(self)); }
// The string and flag are set once in make, so a copy can be the same object with one more
// reference, which the caller owns.
id copy(id self, SEL) { return self->retain(); }

id make(std::string text, bool fileURL)
{
    auto* url = static_cast<URLObject*>(class_createInstance(NSURLClass()));
    url->absolute = std::move(text);
    url->fileURL = fileURL;
    return url->autorelease();
}

id fileURLWithPath(id, SEL, id path)
{
    std::string encoded = "file://";
    for (unsigned char c : NSStringView(path)) {
        // '?' and '#' are legal in a URL but would end the path in split, so they are escaped
        // here: "/a#1" becomes "/a%231".
        if (isAllowed(c) && c != '?' && c != '#') {
            encoded += static_cast<char>(c);
        } else {
            static const char* hex = "0123456789ABCDEF";
            encoded += '%';
            encoded += hex[c >> 4];
            encoded += hex[c & 15];
        }
    }
    return make(encoded, true);
}

} // namespace

Class NSURLClass()
{
    static Class cls = defineClass({
        .name = "NSURL",
        .superclass = objc_getClass("NSObject"),
        .methods = {
            { "absoluteString", absoluteString },
            { "scheme", scheme },
            { "host", host },
            { "path", path },
            { "query", query },
            { "isFileURL", isFileURL },
            { "isEqual:", isEqual },
            { "hash", hash },
            { "description", absoluteString },
            { "copy", copy },
        },
        .classMethods = {
            { "URLWithString:", +[](id, SEL, id text) { return NSURLWithString(NSStringView(text)); } },
            { "fileURLWithPath:", fileURLWithPath },
        },
        .native = nativeLayoutOf<URLObject>(),
    });
    return cls;
}

id NSURLWithString(std::string_view text)
{
    if (!isValidURL(text))
        return nullptr;
    // The flag is settled here from the scheme, so isFileURL needs no parsing later.
    return make(std::string(text), split(text).scheme == "file");
}

bool isNSURL(id object) { return object_isKindOfClass(object, NSURLClass()); }
