#pragma once
// The dump's `changedBy`: what the tweak's replacements set on a view or layer, in order,
// with the value each property had before.
#include "platform/runtime/Runtime.h"

#include <nlohmann/json.hpp>

namespace sim {

class ChangeDump {
public:
    // Turns provenance recording on for this process, before the tweak loads.
    static void startRecording();
    // The rows recorded against `object` (a view's rows include its layer's, as
    // "layer.<property>"); null when nothing changed it.
    static nlohmann::json changedBy(id object, id layer = nullptr);
};

} // namespace sim
