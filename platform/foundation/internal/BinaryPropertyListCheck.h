#pragma once
// A check of a binary property list ("bplist00") made before libplist is given it. libplist
// trusts its input: it asserts on a UTF-16 string holding U+0000, recurses once per level of
// nesting, and copies a shared object once for every reference to it, so a small file can
// abort the process, overflow the stack or expand to billions of objects or bytes. This walk
// reads the trailer, the offset table and every object reachable from the top, with an explicit
// stack.
#include <string>
#include <string_view>

namespace device {

// True when libplist may parse `bytes`: the structure is sound (every offset, length and
// reference lies inside the file), containers nest at most kMaxPropertyListDepth levels, the
// tree expands to at most kMaxPropertyListObjects objects and kMaxPropertyListContentBytes bytes
// of strings and data, every string is text (ASCII without NUL, or UTF-16 without U+0000 or a
// lone surrogate), every dictionary key is a string, and every value is of a kind a property
// list holds. Otherwise false, with *error saying what is wrong.
bool checkBinaryPropertyList(std::string_view bytes, std::string* error);

} // namespace device
