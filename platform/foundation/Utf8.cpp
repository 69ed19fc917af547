/*
 * Decodes each sequence to its code point and then checks the value, which catches forms whose
 * bytes look well shaped. For example, E2 82 AC decodes to U+20AC and passes.
 */
#include "platform/foundation/Utf8.h"

namespace device {

bool isValidUtf8(std::string_view s)
{
    std::size_t i = 0;
    while (i < s.size()) {
        auto b = static_cast<unsigned char>(s[i]);
        int extra;
        char32_t cp;
        if (b < 0x80) {
            ++i;
            continue;
        } else if ((b & 0xe0) == 0xc0) {
            extra = 1;
            cp = b & 0x1f;
        } else if ((b & 0xf0) == 0xe0) {
            extra = 2;
            cp = b & 0x0f;
        } else if ((b & 0xf8) == 0xf0) {
            extra = 3;
            cp = b & 0x07;
        } else {
            return false;
        }
        // i + extra is the index of the sequence's last byte, so a truncated sequence fails before
        // it is read.
        if (i + extra >= s.size())
            return false;
        for (int k = 1; k <= extra; ++k) {
            auto c = static_cast<unsigned char>(s[i + k]);
            if ((c & 0xc0) != 0x80)
                return false;
            cp = (cp << 6) | (c & 0x3f);
        }
        // Smallest code point for each count of extra bytes. C0 80 decodes to 0, below 0x80, so it
        // is refused as overlong.
        static constexpr char32_t kMinimum[] = { 0, 0x80, 0x800, 0x10000 };
        if (cp < kMinimum[extra] || cp > 0x10ffff || (cp >= 0xd800 && cp <= 0xdfff))
            return false;
        i += extra + 1;
    }
    return true;
}

} // namespace device
