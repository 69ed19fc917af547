/*
 * Builds binary property lists as plain byte strings. The object functions each encode one object,
 * and most get their leading byte and count from the shared marker helper; file() then joins the
 * objects, records where each began and adds the offset table and trailer. References are object
 * indexes written as given, without checks, so a caller can encode cycles or indexes outside the
 * table.
 */
#include "tests/support/BinaryPlistBytes.h"

namespace binary_plist_bytes {

namespace {

void putBigEndian(std::string& out, uint64_t value, int size)
{
    for (int shift = (size - 1) * 8; shift >= 0; shift -= 8)
        out += static_cast<char>((value >> shift) & 0xff);
}

// A marker with its count: in the low bits when below 15, else in an integer object after it.
std::string marker(unsigned kind, uint64_t count)
{
    std::string out;
    if (count < 15) {
        out += static_cast<char>((kind << 4) | count);
    } else {
        // A count of 300 for kind 0x5 gives 5f 12 00 00 01 2c.
        out += static_cast<char>((kind << 4) | 0xf);
        out += static_cast<char>(0x12); // a 4-byte integer follows
        putBigEndian(out, count, 4);
    }
    return out;
}

} // namespace

std::string array(const std::vector<uint32_t>& items)
{
    std::string out = marker(0xA, items.size());
    for (uint32_t item : items)
        putBigEndian(out, item, 4);
    return out;
}

std::string dictionary(const std::vector<uint32_t>& keys, const std::vector<uint32_t>& values)
{
    // The count comes from the keys alone, so both lists need the same length for a well-formed
    // object.
    std::string out = marker(0xD, keys.size());
    for (uint32_t key : keys)
        putBigEndian(out, key, 4);
    for (uint32_t value : values)
        putBigEndian(out, value, 4);
    return out;
}

std::string ascii(const std::string& text) { return marker(0x5, text.size()) + text; }

std::string utf16(const std::u16string& text)
{
    // The count is in code units, not bytes: two units take four bytes after the marker.
    std::string out = marker(0x6, text.size());
    for (char16_t unit : text)
        putBigEndian(out, unit, 2);
    return out;
}

std::string integer(int64_t value)
{
    std::string out(1, static_cast<char>(0x13));
    putBigEndian(out, static_cast<uint64_t>(value), 8);
    return out;
}

std::string file(const std::vector<std::string>& objects, uint32_t top)
{
    std::string out = "bplist00";
    std::vector<uint64_t> offsets;
    for (const std::string& object : objects) {
        // Offsets count from the start of the file, so the first object is at 8, just after the
        // header.
        offsets.push_back(out.size());
        out += object;
    }
    const uint64_t tableStart = out.size();
    for (uint64_t offset : offsets)
        putBigEndian(out, offset, 4);
    // The trailer is 32 bytes: 6 zeros, two sizes, then three 8-byte numbers.
    out += std::string(6, '\0');
    out += static_cast<char>(4); // offset size
    out += static_cast<char>(4); // reference size
    putBigEndian(out, objects.size(), 8);
    putBigEndian(out, top, 8);
    putBigEndian(out, tableStart, 8);
    return out;
}

} // namespace binary_plist_bytes
