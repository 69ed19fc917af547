#include "sim/session/ScriptQuoting.h"

#include <algorithm>
#include <cstdio>

namespace sim {

namespace {

constexpr size_t kExcerptBytes = 48;

bool isControl(char c) { return static_cast<unsigned char>(c) < 0x20 || c == 0x7f; }

// `c` as it is written inside quotes.
void appendEscaped(std::string& out, char c)
{
    switch (c) {
    case '"': out += "\\\""; return;
    case '\\': out += "\\\\"; return;
    case '\n': out += "\\n"; return;
    case '\r': out += "\\r"; return;
    case '\t': out += "\\t"; return;
    default: break;
    }
    if (isControl(c)) {
        char hex[5];
        std::snprintf(hex, sizeof hex, "\\x%02x", static_cast<unsigned char>(c));
        out += hex;
        return;
    }
    out += c;
}

bool isPlain(std::string_view word)
{
    if (word.empty() || word.front() == '#')
        return false;
    for (const char c : word) {
        if (c == ' ' || c == '"' || c == '\\' || isControl(c))
            return false;
    }
    return true;
}

} // namespace

std::string scriptWord(std::string_view word)
{
    if (isPlain(word))
        return std::string(word);
    std::string quoted = "\"";
    for (const char c : word)
        appendEscaped(quoted, c);
    return quoted + "\"";
}

std::string scriptLine(const std::vector<std::string>& words)
{
    std::string line;
    for (const std::string& word : words)
        line += (line.empty() ? "" : " ") + scriptWord(word);
    return line;
}

std::string excerpt(std::string_view text)
{
    // Cut where a character starts, so that the message stays UTF-8 text.
    size_t cut = std::min(text.size(), kExcerptBytes);
    while (cut < text.size() && cut > 0 && (static_cast<unsigned char>(text[cut]) & 0xc0) == 0x80)
        --cut;
    std::string shown;
    for (const char c : text.substr(0, cut)) {
        if (isControl(c) || c == '\\')
            appendEscaped(shown, c);
        else
            shown += c;
    }
    return cut < text.size() ? shown + "..." : shown;
}

} // namespace sim
