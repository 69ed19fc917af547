#pragma once
// The fields the tree dump adds for the toolkit's controls, each read with the control's own
// messages.
#include "platform/runtime/Send.h"

#include <nlohmann/json.hpp>

namespace sim {

// {"text", "textLength", "placeholder", "secure"}: the text as typed, or for secure entry one
// bullet per character in its place, so a dump never shows a secret; "textLength" counts
// characters either way.
nlohmann::json textFieldJson(id field);

// {"value", "minimumValue", "maximumValue", "stepValue", "continuous", "wraps"}.
nlohmann::json stepperJson(id stepper);

// {"on"}.
nlohmann::json switchJson(id control);

// {"effect": the effect's class (null for none), "blurStyle": a blur effect's style, or null}.
nlohmann::json visualEffectJson(id effectView);

} // namespace sim
