#pragma once
// Property-list files that once crashed a reader or wiped a domain, made byte by byte. Each
// holds a setting ("kept" = "yes") beside what is hostile, so a test can tell that the bytes
// were kept aside whole rather than rewritten.
#include "tests/support/BinaryPlistBytes.h"

#include <ostream>
#include <string>
#include <vector>

namespace hostile_property_lists {

struct Case {
    const char* name;
    std::string bytes;
    const char* reason; // what the reader's error says
};

inline void PrintTo(const Case& c, std::ostream* out) { *out << c.name; }

// {"kept": "yes", "s": <string>}
inline std::string domainWithString(const std::string& encodedString)
{
    using namespace binary_plist_bytes;
    return file({ dictionary({ 1, 2 }, { 3, 4 }), ascii("kept"), ascii("s"), ascii("yes"), encodedString });
}

// `levels` arrays each holding the next; the innermost is empty.
inline std::string nestedBinaryArrays(uint32_t levels)
{
    std::vector<std::string> objects;
    for (uint32_t i = 0; i + 1 < levels; ++i)
        objects.push_back(binary_plist_bytes::array({ i + 1 }));
    objects.push_back(binary_plist_bytes::array({}));
    return binary_plist_bytes::file(objects);
}

// `levels` arrays each holding the next one twice: 2^levels objects once expanded.
inline std::string sharedReferences(uint32_t levels)
{
    std::vector<std::string> objects;
    for (uint32_t i = 0; i < levels; ++i)
        objects.push_back(binary_plist_bytes::array({ i + 1, i + 1 }));
    objects.push_back(binary_plist_bytes::integer(1));
    return binary_plist_bytes::file(objects);
}

// An array holding one string of `length` bytes `references` times: few objects, but each
// reference is a copy of the string once read.
inline std::string sharedString(std::size_t length, uint32_t references)
{
    return binary_plist_bytes::file({ binary_plist_bytes::array(std::vector<uint32_t>(references, 1)),
        binary_plist_bytes::ascii(std::string(length, 'x')) });
}

inline std::string nestedXmlArrays(std::size_t levels)
{
    std::string text = "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<plist version=\"1.0\">";
    for (std::size_t i = 0; i < levels; ++i)
        text += "<array>";
    for (std::size_t i = 0; i < levels; ++i)
        text += "</array>";
    return text + "</plist>\n";
}

inline std::vector<Case> cases()
{
    using namespace binary_plist_bytes;
    return {
        { "Utf16StringWithNul", domainWithString(utf16(std::u16string(u"\u00e9\0", 2))),
            "a string holds a NUL character" },
        { "Utf16KeyWithNul",
            file(
                { dictionary({ 1, 2 }, { 3, 3 }), ascii("kept"), utf16(std::u16string(u"\u00e9\0", 2)), ascii("yes") }),
            "a string holds a NUL character" },
        { "Utf16LoneSurrogate", domainWithString(utf16(u"a\xd800")), "a string holds a lone high surrogate" },
        { "AsciiStringWithHighByte", domainWithString(ascii("caf\xe9")), "an ASCII string holds a byte above 127" },
        { "NonStringKey", file({ dictionary({ 1 }, { 1 }), integer(7) }), "a dictionary key is not a string" },
        { "ReferenceOutOfTable", file({ array({ 9 }) }), "an object reference is not in the offset table" },
        { "ArrayHoldingItself", file({ array({ 0 }) }), "nesting deeper than 512 levels" },
        { "DeepBinaryArrays", nestedBinaryArrays(100000), "nesting deeper than 512 levels" },
        { "SharedReferences", sharedReferences(28), "it expands to more than 32768 objects" },
        { "SharedLongString", sharedString(1 << 16, 65), "its strings and data expand to more than 4194304 bytes" },
        { "DeepXmlArrays", nestedXmlArrays(200000), "nesting deeper than 512 levels" },
        { "XmlStringNotUtf8",
            "<?xml version=\"1.0\"?><plist><dict><key>kept</key><string>yes</string>"
            "<key>s</key><string>\x80</string></dict></plist>",
            "a string is not UTF-8 text without NUL" },
        // libplist would cut the key short at the NUL, and keep a year no binary file holds.
        { "XmlKeyWithNul",
            std::string("<?xml version=\"1.0\"?><plist><dict><key>kept</key><string>yes</string>"
                        "<key>a\0b</key><string>x</string></dict></plist>",
                116),
            "the text holds a NUL byte" },
        { "XmlDateOutOfRange",
            "<?xml version=\"1.0\"?><plist><dict><key>kept</key><string>yes</string>"
            "<key>when</key><date>0019-12-31T00:00:00Z</date></dict></plist>",
            "a date lies outside the years a property list can hold" },
    };
}

} // namespace hostile_property_lists
