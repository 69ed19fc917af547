#include "platform/foundation/NSString.h"

#include "platform/foundation/NSArray.h"
#include "platform/foundation/NSRange.h"
#include "platform/foundation/internal/FoundationObjects.h"
#include "platform/foundation/internal/NumericText.h"
#include "platform/foundation/internal/PercentEncoding.h"
#include "platform/runtime/ClassTable.h"

namespace {

long long length(id self, SEL) { return static_cast<long long>(asString(self)->utf8.size()); }
const char* utf8String(id self, SEL) { return asString(self)->utf8.c_str(); }
bool isEqualToString(id self, SEL, id other)
{
    return isNSString(other) && asString(self)->utf8 == asString(other)->utf8;
}
bool isEqual(id self, SEL, id other) { return self == other || isEqualToString(self, nullptr, other); }
unsigned long hash(id self, SEL)
{
    StringObject* string = asString(self);
    if (!string->hashed) {
        string->hash = std::hash<std::string_view>()(string->utf8);
        string->hashed = true;
    }
    return string->hash;
}
id description(id self, SEL) { return self; }
id copy(id self, SEL) { return self->retain(); }
id appending(id self, SEL, id other) { return NSStr(asString(self)->utf8 + std::string(NSStringView(other))); }
bool hasPrefix(id self, SEL, id prefix)
{
    return std::string_view(asString(self)->utf8).starts_with(NSStringView(prefix));
}
bool hasSuffix(id self, SEL, id suffix)
{
    return std::string_view(asString(self)->utf8).ends_with(NSStringView(suffix));
}
// In the units length counts (UTF-8 bytes); an empty string is found nowhere.
NSRange rangeOfString(id self, SEL, id other)
{
    const std::string_view needle = NSStringView(other);
    const size_t found = needle.empty() ? std::string::npos : asString(self)->utf8.find(needle);
    if (found == std::string::npos)
        return NSMakeRange(static_cast<unsigned long>(NSNotFound), 0);
    return NSMakeRange(found, needle.size());
}
id addingPercentEncoding(id self, SEL, id allowed) { return NSStr(addPercentEncoding(asString(self)->utf8, allowed)); }
id removingPercentEncoding(id self, SEL)
{
    std::optional<std::string> decoded = removePercentEncoding(asString(self)->utf8);
    return decoded ? NSStr(*decoded) : nullptr;
}
bool boolValue(id self, SEL) { return textBoolValue(asString(self)->utf8); }
int intValue(id self, SEL) { return textIntValue(asString(self)->utf8); }
long integerValue(id self, SEL) { return static_cast<long>(textLongLongValue(asString(self)->utf8)); }
long long longLongValue(id self, SEL) { return textLongLongValue(asString(self)->utf8); }
float floatValue(id self, SEL) { return static_cast<float>(textDoubleValue(asString(self)->utf8)); }
double doubleValue(id self, SEL) { return textDoubleValue(asString(self)->utf8); }
id stringWithUTF8String(id, SEL, const char* text) { return text ? NSStr(text) : nullptr; }

} // namespace

Class NSStringClass()
{
    static Class cls = defineClass({
        .name = "NSString",
        .superclass = objc_getClass("NSObject"),
        .methods = {
            { "length", length },
            { "UTF8String", utf8String },
            { "isEqualToString:", isEqualToString },
            { "isEqual:", isEqual },
            { "hash", hash },
            { "description", description },
            { "copy", copy },
            { "stringByAppendingString:", appending },
            { "hasPrefix:", hasPrefix },
            { "hasSuffix:", hasSuffix },
            { "rangeOfString:", rangeOfString },
            { "stringByAddingPercentEncodingWithAllowedCharacters:", addingPercentEncoding },
            { "stringByRemovingPercentEncoding", removingPercentEncoding },
            { "boolValue", boolValue },
            { "intValue", intValue },
            { "integerValue", integerValue },
            { "longLongValue", longLongValue },
            { "floatValue", floatValue },
            { "doubleValue", doubleValue },
        },
        .classMethods = {
            { "stringWithUTF8String:", stringWithUTF8String },
        },
        .native = nativeLayoutOf<StringObject>(),
    });
    return cls;
}

Ref<Object> NSStrRef(std::string_view utf8)
{
    auto* string = static_cast<StringObject*>(class_createInstance(NSStringClass()));
    string->utf8 = utf8;
    // A created instance already carries one reference; adopt takes that one over without adding
    // another.
    return adopt<Object>(string);
}

// leak gives up the Ref's hold without a release, so the autorelease inherits it; otherwise the
// object would be released twice.
id NSStr(std::string_view utf8) { return NSStrRef(utf8).leak()->autorelease(); }

bool isNSString(id object) { return object_isKindOfClass(object, NSStringClass()); }

// The view borrows the string's bytes, so the string must outlive it.
std::string_view NSStringView(id string)
{
    return isNSString(string) ? std::string_view(asString(string)->utf8) : std::string_view();
}
