#pragma once
// A writer of binary property lists ("bplist00") of the tests' own, so that files the reader
// must refuse (deep nesting, shared references, strings libplist cannot take) can be made byte
// by byte, independently of the library that reads them. Object references are 4 bytes.
#include <cstdint>
#include <string>
#include <vector>

namespace binary_plist_bytes {

// Encoded objects, each one entry of the object table.
std::string array(const std::vector<uint32_t>& items);
std::string dictionary(const std::vector<uint32_t>& keys, const std::vector<uint32_t>& values);
std::string ascii(const std::string& text);    // marker 0x5: bytes as they are
std::string utf16(const std::u16string& text); // marker 0x6: big-endian code units
std::string integer(int64_t value);            // 8 bytes

// The complete file: header, the objects in order (object i is the i-th), offset table, trailer.
std::string file(const std::vector<std::string>& objects, uint32_t top = 0);

} // namespace binary_plist_bytes
