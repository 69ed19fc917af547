#include "platform/foundation/internal/XmlPropertyListCheck.h"

#include "platform/foundation/PropertyList.h"

namespace device {

namespace {

bool fail(std::string* error, const std::string& message)
{
    if (error)
        *error = "malformed XML property list: " + message;
    return false;
}

// Whether the element name starting at `name` is exactly `word`.
bool namesElement(std::string_view text, std::size_t name, std::string_view word)
{
    if (text.compare(name, word.size(), word) != 0)
        return false;
    const std::size_t after = name + word.size();
    if (after >= text.size())
        return true;
    const char c = text[after];
    return c == '>' || c == '/' || c == ' ' || c == '\t' || c == '\n' || c == '\r';
}

// Dates are kept as whole seconds from 2001 in 32 bits, which reach from late 1932 to early
// 2069; libplist reads any year (and text that is no date at all), so the content must start
// with a four-digit year in that range, or the date would not read back from a binary file.
bool isDateInRange(std::string_view text, std::size_t content)
{
    while (content < text.size() && (text[content] == ' ' || text[content] == '\t' || text[content] == '\n'))
        ++content;
    int year = 0;
    std::size_t digits = 0;
    for (; content < text.size() && digits < 5 && text[content] >= '0' && text[content] <= '9'; ++content, ++digits)
        year = year * 10 + (text[content] - '0');
    return digits == 4 && year >= 1933 && year <= 2068;
}

} // namespace

bool checkXmlPropertyList(std::string_view text, std::string* error)
{
    // Markup that holds no elements, and where it ends.
    static constexpr std::pair<std::string_view, std::string_view> kSkipped[] = {
        { "<!--", "-->" },
        { "<![CDATA[", "]]>" },
        { "<?", "?>" },
        { "<!", ">" },
    };
    // libplist takes text as C strings: a NUL would silently cut a key or a string short.
    if (text.find('\0') != std::string_view::npos)
        return fail(error, "the text holds a NUL byte");
    int depth = 0;
    std::size_t values = 0;
    std::size_t at = 0;
    while ((at = text.find('<', at)) != std::string_view::npos) {
        bool skipped = false;
        for (const auto& [open, close] : kSkipped) {
            if (text.compare(at, open.size(), open) != 0)
                continue;
            const std::size_t end = text.find(close, at + open.size());
            if (end == std::string_view::npos)
                return fail(error, "unterminated " + std::string(open) + " markup");
            at = end + close.size();
            skipped = true;
            break;
        }
        if (skipped)
            continue;
        const std::size_t end = text.find('>', at);
        if (end == std::string_view::npos)
            return fail(error, "unterminated tag");
        const bool closing = at + 1 < text.size() && text[at + 1] == '/';
        const std::size_t name = at + (closing ? 2 : 1);
        const bool container = namesElement(text, name, "dict") || namesElement(text, name, "array");
        if (closing) {
            if (container && depth > 0)
                --depth;
        } else {
            const bool value = !namesElement(text, name, "key") && !namesElement(text, name, "plist");
            if (value && ++values > kMaxPropertyListObjects)
                return fail(error, "more than " + std::to_string(kMaxPropertyListObjects) + " objects");
            if (container && text[end - 1] != '/' && ++depth > kMaxPropertyListDepth)
                return fail(error, "nesting deeper than " + std::to_string(kMaxPropertyListDepth) + " levels");
            if (namesElement(text, name, "date") && !isDateInRange(text, end + 1))
                return fail(error, "a date lies outside the years a property list can hold");
        }
        at = end + 1;
    }
    return true;
}

} // namespace device
