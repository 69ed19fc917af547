#include "platform/foundation/internal/BinaryPropertyListCheck.h"

#include "platform/foundation/PropertyList.h"

#include <cmath>
#include <cstdint>
#include <cstring>
#include <vector>

namespace device {

namespace {

constexpr std::size_t kHeaderSize = 8; // "bplist00"
constexpr std::size_t kTrailerSize = 32;

enum Marker : unsigned {
    Simple = 0x0,
    Integer = 0x1,
    Real = 0x2,
    Date = 0x3,
    Data = 0x4,
    AsciiString = 0x5,
    Utf16String = 0x6,
    Uid = 0x8,
    Array = 0xA,
    Dictionary = 0xD,
};

// Callers pass at most 8 bytes, as more would shift the leading ones out. The bytes 01 02 give
// 258.
uint64_t readBigEndian(const unsigned char* p, std::size_t size)
{
    uint64_t value = 0;
    for (std::size_t i = 0; i < size; ++i)
        value = (value << 8) | p[i];
    return value;
}

// One visit of the walk: an object and the depth of the container holding it (0 for the top).
struct Visit {
    uint64_t object;
    int depth;
    // Set for the first half of a dictionary's references, which must lead to strings.
    bool isKey;
};

class Checker {
public:
    Checker(std::string_view bytes, std::string* error)
        : m_data(reinterpret_cast<const unsigned char*>(bytes.data()))
        , m_size(bytes.size())
        , m_error(error)
    {
    }

    bool run()
    {
        // At least 41 bytes: header, one byte and trailer. This also keeps the trailer subtraction
        // below from wrapping.
        if (m_size < kHeaderSize + 1 + kTrailerSize)
            return fail("too short for a binary property list");
        const unsigned char* trailer = m_data + m_size - kTrailerSize;
        m_offsetSize = trailer[6];
        m_refSize = trailer[7];
        m_objectCount = readBigEndian(trailer + 8, 8);
        const uint64_t top = readBigEndian(trailer + 16, 8);
        m_tableStart = readBigEndian(trailer + 24, 8);
        if (m_offsetSize < 1 || m_offsetSize > 8 || m_refSize < 1 || m_refSize > 8)
            return fail("the trailer gives an impossible offset or reference size");
        const uint64_t tableEnd = m_size - kTrailerSize;
        if (m_tableStart < kHeaderSize || m_tableStart > tableEnd)
            return fail("the offset table lies outside the file");
        // Dividing avoids the overflow that count times size could cause: 10 table bytes with
        // 2-byte offsets allow at most 5 objects. It also bounds the allocation of m_checked by
        // the file's size.
        if (m_objectCount == 0 || m_objectCount > (tableEnd - m_tableStart) / m_offsetSize)
            return fail("the offset table does not fit the object count");
        if (top >= m_objectCount)
            return fail("the top object is not in the offset table");
        m_checked.assign(m_objectCount, false);
        return walk(top);
    }

private:
    bool fail(const std::string& message)
    {
        if (m_error)
            *m_error = "malformed binary property list: " + message;
        return false;
    }

    bool walk(uint64_t top)
    {
        std::vector<Visit> stack { { top, 0, false } };
        std::size_t expanded = 1;
        uint64_t contentBytes = 0;
        while (!stack.empty()) {
            const Visit visit = stack.back();
            stack.pop_back();
            uint64_t start = 0;
            if (!objectStart(visit.object, start))
                return false;
            const unsigned marker = m_data[start] >> 4;
            if (visit.isKey && marker != AsciiString && marker != Utf16String)
                return fail("a dictionary key is not a string");
            if (!m_checked[visit.object]) {
                if (!checkObject(start))
                    return false;
                m_checked[visit.object] = true;
            }
            if (marker == Data || marker == AsciiString || marker == Utf16String) {
                if (!countContent(start, marker, contentBytes))
                    return false;
                continue;
            }
            if (marker != Array && marker != Dictionary)
                continue;
            const int depth = visit.depth + 1;
            if (depth > kMaxPropertyListDepth)
                return fail("nesting deeper than " + std::to_string(kMaxPropertyListDepth) + " levels");
            uint64_t count = 0, contentStart = 0;
            lengthOf(start, count, contentStart); // already checked by checkObject
            const uint64_t references = marker == Dictionary ? count * 2 : count;
            if (references > kMaxPropertyListObjects - expanded)
                return fail("it expands to more than " + std::to_string(kMaxPropertyListObjects) + " objects");
            expanded += references;
            for (uint64_t i = 0; i < references; ++i) {
                const uint64_t child = readBigEndian(m_data + contentStart + i * m_refSize, m_refSize);
                stack.push_back({ child, depth, marker == Dictionary && i < count });
            }
        }
        return true;
    }

    // Adds the bytes of a data object or string to `total`, which counts a shared one once for
    // each reference, as libplist copies it: a large object referenced from many places would
    // otherwise make a small file fill memory.
    bool countContent(uint64_t start, unsigned marker, uint64_t& total)
    {
        uint64_t count = 0, contentStart = 0;
        lengthOf(start, count, contentStart); // already checked by checkObject
        const uint64_t bytes = marker == Utf16String ? count * 2 : count;
        if (bytes > kMaxPropertyListContentBytes - total)
            return fail(
                "its strings and data expand to more than " + std::to_string(kMaxPropertyListContentBytes) + " bytes");
        total += bytes;
        return true;
    }

    bool objectStart(uint64_t object, uint64_t& start)
    {
        if (object >= m_objectCount)
            return fail("an object reference is not in the offset table");
        start = readBigEndian(m_data + m_tableStart + object * m_offsetSize, m_offsetSize);
        // The object area runs from the header to the offset table, so a start that passes has a
        // readable marker byte.
        if (start < kHeaderSize || start >= m_tableStart)
            return fail("an object offset lies outside the object area");
        return true;
    }

    // The count in the marker's low bits, or in the integer object after it when they are all
    // set; `contentStart` is where the object's content begins.
    bool lengthOf(uint64_t start, uint64_t& count, uint64_t& contentStart)
    {
        const unsigned low = m_data[start] & 0xF;
        if (low != 0xF) {
            count = low;
            contentStart = start + 1;
            return true;
        }
        if (start + 2 > m_tableStart || (m_data[start + 1] >> 4) != Integer || (m_data[start + 1] & 0xF) > 3)
            return fail("an object's length is not a small integer");
        const std::size_t size = std::size_t(1) << (m_data[start + 1] & 0xF);
        if (start + 2 + size > m_tableStart)
            return fail("an object's length runs past the object area");
        count = readBigEndian(m_data + start + 2, size);
        contentStart = start + 2 + size;
        return true;
    }

    // Whether `size` bytes from `from` lie inside the object area.
    bool fits(uint64_t from, uint64_t size) const { return from <= m_tableStart && size <= m_tableStart - from; }

    bool checkObject(uint64_t start)
    {
        const unsigned marker = m_data[start] >> 4;
        const unsigned low = m_data[start] & 0xF;
        switch (marker) {
        case Simple:
            if (low != 0x8 && low != 0x9)
                return fail("an object is neither a boolean nor a value");
            return true;
        case Integer:
            if (low > 4 || !fits(start + 1, uint64_t(1) << low))
                return fail("an integer has an impossible size");
            return true;
        case Real:
            if ((low != 2 && low != 3) || !fits(start + 1, uint64_t(1) << low))
                return fail("a real has an impossible size");
            return true;
        case Date: {
            if (low != 3 || !fits(start + 1, 8))
                return fail("a date has an impossible size");
            const uint64_t bits = readBigEndian(m_data + start + 1, 8);
            double seconds = 0;
            std::memcpy(&seconds, &bits, sizeof seconds);
            // Dates are kept as whole seconds in 32 bits.
            if (!std::isfinite(seconds) || std::fabs(seconds) >= 2147483647.0)
                return fail("a date lies outside the years a property list can hold");
            return true;
        }
        case Uid:
            if ((low != 0 && low != 1 && low != 3 && low != 7) || !fits(start + 1, low + 1))
                return fail("a UID has an impossible size");
            return true;
        default: break;
        }
        uint64_t count = 0, content = 0;
        if (!lengthOf(start, count, content))
            return false;
        switch (marker) {
        case Data:
            if (!fits(content, count))
                return fail("a data object runs past the object area");
            return true;
        case AsciiString:
            if (!fits(content, count))
                return fail("a string runs past the object area");
            for (uint64_t i = 0; i < count; ++i) {
                const unsigned char c = m_data[content + i];
                if (c == 0 || c > 0x7F)
                    return fail(c ? "an ASCII string holds a byte above 127" : "a string holds a NUL character");
            }
            return true;
        case Utf16String: return checkUtf16(content, count);
        case Array:
            if (count > m_tableStart / m_refSize || !fits(content, count * m_refSize))
                return fail("an array runs past the object area");
            return true;
        case Dictionary:
            if (count > m_tableStart / (2 * m_refSize) || !fits(content, count * 2 * m_refSize))
                return fail("a dictionary runs past the object area");
            return true;
        default: return fail("an object is of no kind a property list holds");
        }
    }

    bool checkUtf16(uint64_t content, uint64_t units)
    {
        if (units > m_tableStart / 2 || !fits(content, units * 2))
            return fail("a string runs past the object area");
        for (uint64_t i = 0; i < units; ++i) {
            const uint64_t unit = readBigEndian(m_data + content + i * 2, 2);
            if (unit == 0)
                return fail("a string holds a NUL character");
            // A low surrogate met here has no partner, since a valid pair is consumed whole below.
            if (unit >= 0xDC00 && unit <= 0xDFFF)
                return fail("a string holds a lone low surrogate");
            if (unit >= 0xD800 && unit <= 0xDBFF) {
                // At the end of the string `next` is 0, which fails the range test like any other
                // unit that is not a low surrogate.
                const uint64_t next = i + 1 < units ? readBigEndian(m_data + content + (i + 1) * 2, 2) : 0;
                if (next < 0xDC00 || next > 0xDFFF)
                    return fail("a string holds a lone high surrogate");
                // Skips the second half of the pair: D83D DE00 counts as one character.
                ++i;
            }
        }
        return true;
    }

    const unsigned char* m_data;
    uint64_t m_size;
    std::string* m_error;
    uint64_t m_offsetSize { 0 };
    uint64_t m_refSize { 0 };
    uint64_t m_objectCount { 0 };
    // Also the end of the object area, against which object bounds are measured.
    uint64_t m_tableStart { 0 };
    // Indexed by object number; true once checkObject has passed that object.
    std::vector<bool> m_checked;
};

} // namespace

bool checkBinaryPropertyList(std::string_view bytes, std::string* error) { return Checker(bytes, error).run(); }

} // namespace device
