#pragma once
// The OpenStep text form of property lists, which libplist does not read:
//   dictionaries { key = value; ... }   arrays ( a, b )   strings "..." '...' or bare words
//   data <0fbd 7777>   comments // ... and /* ... */
// Every value is a string, data, an array or a dictionary; the form has no numbers or booleans.
#include "platform/foundation/PropertyList.h"

#include <cstddef>
#include <string>
#include <string_view>

namespace device {

// One parse of one text. The parser only reads the text it is given, which must outlive it;
// the tree it returns belongs to the caller. Use each parser for a single parse() call.
class OpenStepParser {
public:
    // Nesting deeper than this is refused rather than risking the stack.
    static constexpr int kMaxDepth = kMaxPropertyListDepth;

    explicit OpenStepParser(std::string_view text);

    // The one value the text holds (a leading UTF-8 byte-order mark, whitespace and comments
    // around it are allowed). On malformed input: null, and *error (if given) reads
    // "line N: what is wrong".
    PlistPtr parse(std::string* error);

private:
    PlistPtr parseValue();
    PlistPtr parseDictionary();
    PlistPtr parseArray();
    PlistPtr parseData();
    PlistPtr parseQuotedString();
    PlistPtr parseUnquotedString();
    bool readQuotedString(std::string& out);
    bool readEscape(std::string& out);
    bool readUnicodeEscape(std::string& out);
    bool checkString(const std::string& value, int line);
    PlistPtr makeString(const std::string& value, int line);

    // Skips whitespace and comments; false (with the error set) on an unterminated comment.
    bool skipSpace();
    bool atEnd() const { return m_pos >= m_text.size(); }
    char peek() const { return m_text[m_pos]; }
    void advance();
    std::nullptr_t fail(std::string message, int line = 0);

    std::string_view m_text;
    std::size_t m_pos { 0 };
    int m_line { 1 };
    int m_depth { 0 };
    std::size_t m_objects { 0 }; // values made so far, held to kMaxPropertyListObjects
    bool m_failed { false };
    std::string m_error;
};

} // namespace device
