#pragma once
// How the pane reads a number it finds stored in its domain or listed in a specifier list: by
// the value's kind. A number, or text (which Foundation reads as the number it begins with),
// is asked for its value; anything else (an array, a dictionary, data) has no such reader, and
// sending it one would stop the app, so it reads as absent.
#include "platform/runtime/Send.h"

#include <optional>

namespace lumiqa {

std::optional<double> listedReal(id value);
std::optional<long> listedInteger(id value);

} // namespace lumiqa
