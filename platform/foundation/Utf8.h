#pragma once
// Whether bytes are text: property-list strings, defaults keys and values are UTF-8.
#include <string_view>

namespace device {

// Well-formed UTF-8: no overlong forms, no surrogates, nothing above U+10FFFF. NUL is allowed
// here; callers that keep C strings refuse it themselves.
bool isValidUtf8(std::string_view s);

} // namespace device
