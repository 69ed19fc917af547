#pragma once
// Writes a layer and the layers below it that back no view, for the tree dump. Every value is
// read with a message, as the host reads it, so a replaced getter shows in the dump.
//
// A LayerDump belongs to one tree dump and shares its identifiers; it keeps nothing after a
// call returns.
#include "sim/dump/DumpIds.h"

#include "platform/runtime/Send.h"

#include <nlohmann/json.hpp>

#include <unordered_set>

namespace sim {

class LayerDump {
public:
    explicit LayerDump(DumpIds& ids)
        : m_ids(ids)
    {
    }

    // {"class", "id", "name", "frame", "bounds", "cornerRadius", ..., "sublayers"}; a gradient
    // layer adds "colors", "locations", "startPoint", "endPoint". "sublayers" lists, each with
    // its "index" among all of the layer's sublayers, those not in `viewLayers` (the layers of
    // the subviews, which the dump writes with their views).
    nlohmann::json dump(id layer, const std::unordered_set<id>& viewLayers);

    // The sublayers of `layer` that are not in `viewLayers`, with their indexes, in order.
    static std::vector<std::pair<long, id>> ownSublayers(id layer, const std::unordered_set<id>& viewLayers);

private:
    static void addGradient(nlohmann::json& out, id layer);

    DumpIds& m_ids;
};

} // namespace sim
