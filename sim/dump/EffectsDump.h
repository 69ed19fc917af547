#pragma once
// The "effects" array of a process report: every effect the process's services recorded
// (platform/foundation/Effects.h), oldest first, each an object {"kind": ..., field: value, ...}.
// Field values keep their property-list kind: text, booleans, integers, reals, arrays and
// dictionaries as themselves, dates as seconds since 2001, data as its byte count.
#include <nlohmann/json.hpp>

namespace sim {

nlohmann::json effectsJson();

} // namespace sim
