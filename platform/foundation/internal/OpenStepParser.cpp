/*
 * Reads OpenStep property-list text in one forward pass and builds a libplist tree by recursive
 * descent. parse() skips leading space and calls parseValue(), which picks a reader from the next
 * character; dictionaries and arrays call parseValue() again for what they hold. The readers share
 * one position and one line count, and move both through advance() so that messages name the right
 * line. The first failure is kept by fail(), and null or false results then unwind to parse(),
 * which drops the partial tree.
 */
#include "platform/foundation/internal/OpenStepParser.h"

#include "platform/foundation/HexDigit.h"
#include "platform/foundation/Utf8.h"

#include <cstdio>
#include <utility>

namespace device {

namespace {

bool isUnquotedChar(char c)
{
    return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '_' || c == '$'
        || c == '+' || c == '/' || c == ':' || c == '.' || c == '-';
}

std::string describe(char c)
{
    // Room for the longest form, "byte 0xff", and its terminator. The unsigned cast keeps a byte
    // above 0x7f from being printed as a sign-extended number.
    char buffer[16];
    auto byte = static_cast<unsigned char>(c);
    // Starts at 0x21 rather than 0x20, so a space is shown by its number instead of as an
    // empty-looking pair of quotes.
    if (byte >= 0x21 && byte < 0x7f)
        std::snprintf(buffer, sizeof buffer, "'%c'", c);
    else
        std::snprintf(buffer, sizeof buffer, "byte 0x%02x", byte);
    return buffer;
}

// Encodes one code point in one to four bytes: U+00E9 gives 0xC0 | 3 and 0x80 | 0x29, that is C3
// A9. Nothing is checked here; readUnicodeEscape() turns surrogates away before calling.
void appendUtf8(std::string& out, char32_t cp)
{
    if (cp < 0x80) {
        out += static_cast<char>(cp);
    } else if (cp < 0x800) {
        out += static_cast<char>(0xc0 | (cp >> 6));
        out += static_cast<char>(0x80 | (cp & 0x3f));
    } else if (cp < 0x10000) {
        out += static_cast<char>(0xe0 | (cp >> 12));
        out += static_cast<char>(0x80 | ((cp >> 6) & 0x3f));
        out += static_cast<char>(0x80 | (cp & 0x3f));
    } else {
        out += static_cast<char>(0xf0 | (cp >> 18));
        out += static_cast<char>(0x80 | ((cp >> 12) & 0x3f));
        out += static_cast<char>(0x80 | ((cp >> 6) & 0x3f));
        out += static_cast<char>(0x80 | (cp & 0x3f));
    }
}

} // namespace

OpenStepParser::OpenStepParser(std::string_view text)
    : m_text(text)
{
}

PlistPtr OpenStepParser::parse(std::string* error)
{
    // The mark holds no newline, so the position can be set without advance(). A text shorter than
    // three bytes simply compares unequal.
    if (m_text.substr(0, 3) == "\xEF\xBB\xBF")
        m_pos = 3;
    PlistPtr result;
    if (skipSpace()) {
        if (atEnd())
            fail("no value: the text is empty");
        else
            result = parseValue();
    }
    // One value makes the whole text, so anything but space and comments after it is an error,
    // even though a tree already exists.
    if (result && skipSpace() && !atEnd())
        fail("unexpected " + describe(peek()) + " after the value");
    // Tested instead of the result, because a failure after the value leaves a complete tree in
    // result; returning null here frees it.
    if (m_failed) {
        if (error)
            *error = m_error;
        return nullptr;
    }
    return result;
}

PlistPtr OpenStepParser::parseValue()
{
    // Counted before anything is built, and on behalf of containers as well as their contents.
    // Dictionary keys do not pass through here and are not counted. The caller must have ruled out
    // the end of the text, since peek() does not check.
    if (++m_objects > kMaxPropertyListObjects)
        return fail("more than " + std::to_string(kMaxPropertyListObjects) + " objects");
    char c = peek();
    switch (c) {
    case '{': return parseDictionary();
    case '(': return parseArray();
    case '<': return parseData();
    case '"':
    case '\'': return parseQuotedString();
    default:
        if (isUnquotedChar(c))
            return parseUnquotedString();
        return fail("unexpected " + describe(c) + " where a value should start");
    }
}

PlistPtr OpenStepParser::parseDictionary()
{
    // Kept for the "unterminated" messages, which point at the opening brace; the line where the
    // text ran out would say little.
    const int startLine = m_line;
    // Lowered again only on the successful way out. A failure ends the whole parse, so the count
    // left behind no longer matters.
    if (++m_depth > kMaxDepth)
        return fail("nesting deeper than " + std::to_string(kMaxDepth) + " levels");
    advance();
    PlistPtr dict(plist_new_dict());
    for (;;) {
        if (!skipSpace())
            return nullptr;
        if (atEnd())
            return fail("unterminated dictionary (missing '}')", startLine);
        if (peek() == '}')
            break;
        // Taken before the key is read, since a quoted key may span lines and checkString() should
        // report where it began.
        const int keyLine = m_line;
        std::string key;
        if (peek() == '"' || peek() == '\'') {
            if (!readQuotedString(key))
                return nullptr;
        } else if (isUnquotedChar(peek())) {
            while (!atEnd() && isUnquotedChar(peek())) {
                key += peek();
                advance();
            }
        } else {
            return fail("expected a string key or '}', found " + describe(peek()));
        }
        // Keys go to libplist as C strings too, so they need the same check as string values.
        if (!checkString(key, keyLine))
            return nullptr;
        if (!skipSpace())
            return nullptr;
        if (atEnd() || peek() != '=')
            return fail("expected '=' after key \"" + key + "\"");
        advance();
        if (!skipSpace())
            return nullptr;
        if (atEnd())
            return fail("missing value for key \"" + key + "\"");
        PlistPtr value = parseValue();
        if (!value)
            return nullptr;
        // The dictionary takes ownership of the value, hence release(). A repeated key replaces
        // the earlier value.
        plist_dict_set_item(dict.get(), key.c_str(), value.release());
        if (!skipSpace())
            return nullptr;
        if (atEnd())
            return fail("unterminated dictionary (missing '}')", startLine);
        // Going round again lets '}' follow the semicolon. The last entry may also leave the
        // semicolon out: { a = 1 } and { a = 1; } read alike.
        if (peek() == ';') {
            advance();
            continue;
        }
        if (peek() != '}')
            return fail("expected ';' or '}' after the value for key \"" + key + "\", found " + describe(peek()));
    }
    advance();
    --m_depth;
    return dict;
}

PlistPtr OpenStepParser::parseArray()
{
    const int startLine = m_line;
    if (++m_depth > kMaxDepth)
        return fail("nesting deeper than " + std::to_string(kMaxDepth) + " levels");
    advance();
    PlistPtr array(plist_new_array());
    for (;;) {
        if (!skipSpace())
            return nullptr;
        if (atEnd())
            return fail("unterminated array (missing ')')", startLine);
        if (peek() == ')')
            break;
        PlistPtr value = parseValue();
        if (!value)
            return nullptr;
        // The array owns the element from here on; until then an early return frees it through
        // PlistPtr.
        plist_array_append_item(array.get(), value.release());
        if (!skipSpace())
            return nullptr;
        if (atEnd())
            return fail("unterminated array (missing ')')", startLine);
        // The loop then tests for ')' first, so a trailing comma is accepted: (a, b,) has two
        // elements. A comma with no element before it fails in parseValue().
        if (peek() == ',') {
            advance();
            continue;
        }
        if (peek() != ')')
            return fail("expected ',' or ')' after an array element, found " + describe(peek()));
    }
    advance();
    --m_depth;
    return array;
}

PlistPtr OpenStepParser::parseData()
{
    const int startLine = m_line;
    advance();
    std::string bytes;
    // The first digit of a byte still waiting for its second, or -1 when none is. Because it
    // survives whitespace, <4 1> gives the single byte 0x41.
    int high = -1;
    for (;;) {
        if (atEnd())
            return fail("unterminated data (missing '>')", startLine);
        char c = peek();
        if (c == '>')
            break;
        // skipSpace() is not used here, so comments inside data are refused as unexpected
        // characters.
        if (c == ' ' || c == '\t' || c == '\n' || c == '\r') {
            advance();
            continue;
        }
        int v = hexDigitValue(c);
        if (v < 0)
            return fail("unexpected " + describe(c) + " in data (only hex digits and spaces are allowed)");
        if (high < 0) {
            high = v;
        } else {
            bytes += static_cast<char>((high << 4) | v);
            high = -1;
        }
        advance();
    }
    // A leftover digit is half a byte; padding it would invent data. Empty data, <>, passes and
    // gives zero bytes.
    if (high >= 0)
        return fail("data has an odd number of hex digits");
    advance();
    return PlistPtr(plist_new_data(bytes.data(), bytes.size()));
}

PlistPtr OpenStepParser::parseQuotedString()
{
    const int startLine = m_line;
    std::string value;
    if (!readQuotedString(value))
        return nullptr;
    return makeString(value, startLine);
}

PlistPtr OpenStepParser::parseUnquotedString()
{
    const std::size_t start = m_pos;
    while (!atEnd() && isUnquotedChar(peek()))
        advance();
    // No checkString() needed: the accepted characters are all ASCII and none is NUL. parseValue()
    // has already matched the first one, so the word is not empty.
    return PlistPtr(plist_new_string(std::string(m_text.substr(start, m_pos - start)).c_str()));
}

// Reads a string quoted with " or ', leaving the position after the closing quote.
bool OpenStepParser::readQuotedString(std::string& out)
{
    const int startLine = m_line;
    // Only the same mark closes the string, so "it's" needs no escape.
    const char quote = peek();
    advance();
    for (;;) {
        if (atEnd()) {
            fail("unterminated quoted string", startLine);
            return false;
        }
        char c = peek();
        if (c == quote) {
            advance();
            return true;
        }
        if (c == '\\') {
            advance();
            if (atEnd()) {
                fail("unterminated quoted string", startLine);
                return false;
            }
            if (!readEscape(out))
                return false;
            continue;
        }
        // Bytes are copied as they stand, line breaks and multi-byte characters included; callers
        // run checkString() on the finished text.
        out += c;
        advance();
    }
}

// The character after a backslash: a C-style letter, \UXXXX (UTF-16 code unit, in hex), up to
// three octal digits (the byte value, taken as a Latin-1 code point), or any other character
// standing for itself (\" \' \\ among them).
bool OpenStepParser::readEscape(std::string& out)
{
    char c = peek();
    if (c == 'U') {
        advance();
        return readUnicodeEscape(out);
    }
    if (c >= '0' && c <= '7') {
        int value = 0;
        // Stops after three digits, so \1012 is 'A' (0101) followed by a plain '2'.
        for (int digits = 0; digits < 3 && !atEnd() && peek() >= '0' && peek() <= '7'; ++digits) {
            value = value * 8 + (peek() - '0');
            advance();
        }
        // Three digits can reach 0777, but a Latin-1 code point ends at 0377 (255).
        if (value > 0377) {
            fail("octal escape above \\377");
            return false;
        }
        // Encoded rather than appended as a raw byte: \351 is 233, U+00E9, and becomes C3 A9,
        // which keeps the string valid UTF-8. \0 gives a NUL, which checkString() later refuses.
        appendUtf8(out, static_cast<char32_t>(value));
        return true;
    }
    switch (c) {
    case 'a': out += '\a'; break;
    case 'b': out += '\b'; break;
    case 'f': out += '\f'; break;
    case 'n': out += '\n'; break;
    case 'r': out += '\r'; break;
    case 't': out += '\t'; break;
    case 'v': out += '\v'; break;
    default: out += c; break;
    }
    advance();
    return true;
}

// Four hex digits after "\U"; a high surrogate must be followed by "\U" and a low one.
bool OpenStepParser::readUnicodeEscape(std::string& out)
{
    // Reads exactly four digits. The end of the text counts as a bad digit, which also keeps
    // peek() within bounds.
    auto readUnit = [this](char32_t& unit) {
        unit = 0;
        for (int i = 0; i < 4; ++i) {
            int v = atEnd() ? -1 : hexDigitValue(peek());
            if (v < 0) {
                fail("\\U must be followed by four hex digits");
                return false;
            }
            unit = unit * 16 + static_cast<char32_t>(v);
            advance();
        }
        return true;
    };
    char32_t unit;
    if (!readUnit(unit))
        return false;
    // A surrogate alone is no character and has no valid UTF-8 form, so neither half is let
    // through unpaired.
    if (unit >= 0xdc00 && unit <= 0xdfff) {
        fail("\\U escape is a lone low surrogate");
        return false;
    }
    if (unit >= 0xd800 && unit <= 0xdbff) {
        if (m_text.substr(m_pos, 2) != "\\U") {
            fail("\\U escape is a high surrogate without a low one after it");
            return false;
        }
        advance();
        advance();
        char32_t low;
        if (!readUnit(low))
            return false;
        if (low < 0xdc00 || low > 0xdfff) {
            fail("\\U escape is a high surrogate without a low one after it");
            return false;
        }
        // Each half carries ten bits: \UD83D\UDE00 gives 0x10000 + (0x3D << 10) + 0x200 = 0x1F600.
        unit = 0x10000 + ((unit - 0xd800) << 10) + (low - 0xdc00);
    }
    appendUtf8(out, unit);
    return true;
}

// libplist strings are C strings of UTF-8, so a NUL or a stray byte cannot be kept: refuse it
// rather than cut or garble the text.
bool OpenStepParser::checkString(const std::string& value, int line)
{
    if (value.find('\0') != std::string::npos) {
        fail("string contains a NUL character", line);
        return false;
    }
    if (!isValidUtf8(value)) {
        fail("string is not valid UTF-8", line);
        return false;
    }
    return true;
}

PlistPtr OpenStepParser::makeString(const std::string& value, int line)
{
    if (!checkString(value, line))
        return nullptr;
    return PlistPtr(plist_new_string(value.c_str()));
}

bool OpenStepParser::skipSpace()
{
    while (!atEnd()) {
        char c = peek();
        if (c == ' ' || c == '\t' || c == '\n' || c == '\r' || c == '\f' || c == '\v') {
            advance();
        } else if (c == '/' && m_text.substr(m_pos, 2) == "//") {
            while (!atEnd() && peek() != '\n')
                advance();
        } else if (c == '/' && m_text.substr(m_pos, 2) == "/*") {
            const int startLine = m_line;
            advance();
            advance();
            while (!atEnd() && m_text.substr(m_pos, 2) != "*/")
                advance();
            if (atEnd()) {
                fail("unterminated /* comment", startLine);
                return false;
            }
            advance();
            advance();
        } else {
            // A single slash lands here too and is left for the caller as the start of a bare
            // word.
            break;
        }
    }
    return true;
}

void OpenStepParser::advance()
{
    // Reads the current character, so the position must not be at the end. Only '\n' counts, which
    // makes a CR LF pair one line.
    if (m_text[m_pos] == '\n')
        ++m_line;
    ++m_pos;
}

std::nullptr_t OpenStepParser::fail(std::string message, int line)
{
    // The first message wins, so a caller unwinding cannot replace the cause. A line of 0 means
    // the current one. The null returned converts to an empty PlistPtr, so readers can return
    // fail(...) directly.
    if (!m_failed) {
        m_failed = true;
        m_error = "line " + std::to_string(line ? line : m_line) + ": " + std::move(message);
    }
    return nullptr;
}

} // namespace device
