/*
 * Records property changes as JSON text and later writes them into a dump as JSON values.
 * startRecording hands describeValue to the provenance recorder; write fetches the recorded rows
 * and parses their text back, so numbers stay numbers and strings stay strings.
 */
#include "sim/dump/ChangeDump.h"

#include "sim/dump/DumpValues.h"

#include "platform/runtime/Provenance.h"

namespace sim {

namespace {

// Numbers, text, colours and paths as the dump writes them, other objects by class.
std::string describeValue(id value)
{
    // Paths are tried first because valueJson has no case for them and would give only a class
    // name.
    if (nlohmann::json path = pathJson(value); !path.is_null())
        return path.dump();
    return valueJson(value).dump();
}

nlohmann::json parsedValue(const std::string& text)
{
    if (text.empty())
        return nullptr;
    // With exceptions turned off, malformed text yields a discarded value instead of ending the
    // dump.
    return nlohmann::json::parse(text, nullptr, false);
}

void addRows(nlohmann::json& rows, id object, const std::string& prefix)
{
    for (const PropertyChange& change : provenance_changesOf(object)) {
        rows.push_back({ { "hook", change.hook }, { "property", prefix + change.property },
            { "value", parsedValue(change.value) }, { "before", parsedValue(change.before) } });
    }
}

} // namespace

void ChangeDump::startRecording()
{
    provenance_setObjectDescriber(describeValue);
    provenance_setRecording(true);
}

void ChangeDump::write(nlohmann::json& out, id object, id layer)
{
    nlohmann::json rows = nlohmann::json::array();
    // The object's own rows all precede the layer's, whichever change happened first.
    addRows(rows, object, "");
    if (layer)
        addRows(rows, layer, "layer.");
    if (!rows.empty())
        out["changedBy"] = std::move(rows);
    if (std::string adder = provenance_addedBy(object); !adder.empty())
        out["addedBy"] = std::move(adder);
}

} // namespace sim
