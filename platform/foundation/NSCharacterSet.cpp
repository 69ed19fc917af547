#include "platform/foundation/NSCharacterSet.h"

#include "platform/runtime/ClassTable.h"

#include <bitset>
#include <string_view>

namespace {

struct CharacterSetObject : Object {
    // Bit n stands for ASCII code n, so 'A' is bit 65.
    std::bitset<128> ascii;
};

CharacterSetObject* asCharacterSet(id object) { return static_cast<CharacterSetObject*>(object); }

constexpr std::string_view kUnreserved = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789-._~";
constexpr std::string_view kSubDelimiters = "!$&'()*+,;=";

// A set kept for the life of the process, holding the unreserved characters and `extra`.
id makeURLSet(std::string_view extra, std::string_view removed = {})
{
    // Not autoreleased: the creation reference stays with the static variable that keeps the set.
    auto* set = static_cast<CharacterSetObject*>(class_createInstance(NSCharacterSetClass()));
    for (std::string_view part : { kUnreserved, extra })
        for (char c : part)
            set->ascii.set(static_cast<unsigned char>(c));
    // Runs after the additions, so `removed` wins over `extra`.
    for (char c : removed)
        set->ascii.reset(static_cast<unsigned char>(c));
    return set;
}

id userAllowed(id, SEL)
{
    static id set = makeURLSet(kSubDelimiters);
    return set;
}
id passwordAllowed(id, SEL)
{
    static id set = makeURLSet(kSubDelimiters);
    return set;
}
id hostAllowed(id, SEL)
{
    // The brackets and colons allow IPv6 literals such as [::1].
    static id set = makeURLSet(std::string(kSubDelimiters) + ":[]");
    return set;
}
id pathAllowed(id, SEL)
{
    // ';' arrives with the sub-delimiters and is then taken out again.
    static id set = makeURLSet(std::string(kSubDelimiters) + ":@/", ";");
    return set;
}
id queryAllowed(id, SEL)
{
    static id set = makeURLSet(std::string(kSubDelimiters) + ":@/?");
    return set;
}
id fragmentAllowed(id, SEL)
{
    static id set = makeURLSet(std::string(kSubDelimiters) + ":@/?");
    return set;
}

bool characterIsMember(id self, SEL, unsigned short character)
{
    // The bound has to be tested first, because bitset::test throws for 128 and above.
    return character < 128 && asCharacterSet(self)->ascii.test(character);
}

} // namespace

Class NSCharacterSetClass()
{
    static Class cls = defineClass({
        .name = "NSCharacterSet",
        .superclass = objc_getClass("NSObject"),
        .methods = {
            { "characterIsMember:", characterIsMember },
        },
        .classMethods = {
            { "URLUserAllowedCharacterSet", userAllowed },
            { "URLPasswordAllowedCharacterSet", passwordAllowed },
            { "URLHostAllowedCharacterSet", hostAllowed },
            { "URLPathAllowedCharacterSet", pathAllowed },
            { "URLQueryAllowedCharacterSet", queryAllowed },
            { "URLFragmentAllowedCharacterSet", fragmentAllowed },
        },
        .native = nativeLayoutOf<CharacterSetObject>(),
    });
    return cls;
}

// Unlike characterIsMember:, this accepts nil or an object of another kind and answers false.
bool NSCharacterSetContainsByte(id set, unsigned char byte)
{
    return set && object_isKindOfClass(set, NSCharacterSetClass()) && byte < 128
        && asCharacterSet(set)->ascii.test(byte);
}
