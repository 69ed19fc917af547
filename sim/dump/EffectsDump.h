#pragma once
// The "effects" array of a process report: every effect the process's services recorded
// (platform/foundation/Effects.h), oldest first, each an object {"kind": ..., field: value, ...}.
// Field values keep their property-list kind: text, booleans, integers, reals, arrays and
// dictionaries as themselves, dates as seconds since 2001, data as its byte count.
#include <nlohmann/json.hpp>
#include <plist/plist.h>

namespace device {
struct Effect;
}

namespace sim {

nlohmann::json effectsJson();

// One effect in that form.
nlohmann::json effectJson(const device::Effect& effect);

// One property-list value in the same form as the effects' field values.
nlohmann::json propertyListJson(plist_t node);

} // namespace sim
