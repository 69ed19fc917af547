#pragma once
// The dump's `changedBy`: what the tweak's replacements set on a view or layer, in order,
// with the value each property had before; and `addedBy`, the replacement that put a view or
// layer of the tweak's own into the tree.
#include "platform/runtime/Runtime.h"

#include <nlohmann/json.hpp>

namespace sim {

class ChangeDump {
public:
    // Turns provenance recording on for this process, before the tweak loads.
    static void startRecording();
    // Writes into `out` the rows recorded against `object` as "changedBy" (a view's rows
    // include its layer's, as "layer.<property>") and the replacement that added it as
    // "addedBy"; each is left out when there is none.
    static void write(nlohmann::json& out, id object, id layer = nullptr);
};

} // namespace sim
