/*
 * Escapes bytes outside a caller's character set as %XX, and reverses that. Encoding works byte by
 * byte and cannot fail. Decoding restores all the bytes first and then checks the whole as UTF-8,
 * because one character may be spread over several escapes, as in %C3%A9.
 */
#include "platform/foundation/internal/PercentEncoding.h"

#include "platform/foundation/HexDigit.h"
#include "platform/foundation/NSCharacterSet.h"

namespace {

// Well-formed UTF-8: no stray continuation bytes, no overlong forms, no surrogates, nothing
// above U+10FFFF.
bool isValidUTF8(std::string_view text)
{
    size_t i = 0;
    while (i < text.size()) {
        const auto lead = static_cast<unsigned char>(text[i]);
        size_t extra = 0;
        unsigned long codePoint = 0;
        if (lead < 0x80) {
            ++i;
            continue;
        }
        // Starting at C2 rules out C0 and C1, which could only begin overlong two-byte forms; the
        // length check below therefore skips that case.
        if (lead >= 0xC2 && lead <= 0xDF) {
            extra = 1;
            codePoint = lead & 0x1Fu;
        } else if (lead >= 0xE0 && lead <= 0xEF) {
            extra = 2;
            codePoint = lead & 0x0Fu;
        } else if (lead >= 0xF0 && lead <= 0xF4) {
            extra = 3;
            codePoint = lead & 0x07u;
        } else {
            return false;
        }
        // The lead and its continuation bytes need extra + 1 bytes; this also keeps the loop below
        // inside the text.
        if (text.size() - i <= extra)
            return false;
        for (size_t k = 1; k <= extra; ++k) {
            const auto next = static_cast<unsigned char>(text[i + k]);
            if ((next & 0xC0u) != 0x80u)
                return false;
            codePoint = (codePoint << 6) | (next & 0x3Fu);
        }
        // The least value that needs this many bytes: E0 80 80 decodes to 0, below 0x800, and is
        // refused as overlong.
        const unsigned long smallest = extra == 2 ? 0x800 : 0x10000;
        if ((extra > 1 && codePoint < smallest) || (codePoint >= 0xD800 && codePoint <= 0xDFFF) || codePoint > 0x10FFFF)
            return false;
        i += extra + 1;
    }
    return true;
}

} // namespace

std::string addPercentEncoding(std::string_view text, id allowed)
{
    static constexpr char kHex[] = "0123456789ABCDEF";
    std::string encoded;
    encoded.reserve(text.size());
    for (char c : text) {
        const auto byte = static_cast<unsigned char>(c);
        // '%' gets no special treatment: unless the set leaves it out, it passes unescaped and
        // decoding will take it for an escape.
        if (NSCharacterSetContainsByte(allowed, byte)) {
            encoded += c;
        } else {
            encoded += '%';
            encoded += kHex[byte >> 4];
            encoded += kHex[byte & 0x0Fu];
        }
    }
    return encoded;
}

std::optional<std::string> removePercentEncoding(std::string_view text)
{
    std::string decoded;
    decoded.reserve(text.size());
    for (size_t i = 0; i < text.size(); ++i) {
        if (text[i] != '%') {
            decoded += text[i];
            continue;
        }
        // An escape cut off by the end of the text counts as a bad digit, so "%4" fails.
        const int high = i + 1 < text.size() ? hexDigitValue(text[i + 1]) : -1;
        const int low = i + 2 < text.size() ? hexDigitValue(text[i + 2]) : -1;
        if (high < 0 || low < 0)
            return std::nullopt;
        decoded += static_cast<char>(high * 16 + low);
        // Moves past both digits, so decoded text is not decoded again: "%2541" gives "%41".
        i += 2;
    }
    if (!isValidUTF8(decoded))
        return std::nullopt;
    return decoded;
}
