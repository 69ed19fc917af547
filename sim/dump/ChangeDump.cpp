#include "sim/dump/ChangeDump.h"

#include "sim/dump/DumpValues.h"

#include "platform/runtime/Provenance.h"

namespace sim {

namespace {

// Colours as the dump writes them, other objects by class.
std::string describeValue(id value)
{
    Class colourClass = objc_getClass("UIColor");
    if (colourClass && object_isKindOfClass(value, colourClass))
        return colourJson(value).dump();
    return nlohmann::json(object_getClassName(value)).dump();
}

nlohmann::json valueJson(const std::string& text)
{
    if (text.empty())
        return nullptr;
    return nlohmann::json::parse(text, nullptr, false);
}

void addRows(nlohmann::json& rows, id object, const std::string& prefix)
{
    for (const PropertyChange& change : provenance_changesOf(object)) {
        rows.push_back({ { "hook", change.hook }, { "property", prefix + change.property },
            { "value", valueJson(change.value) }, { "before", valueJson(change.before) } });
    }
}

} // namespace

void ChangeDump::startRecording()
{
    provenance_setObjectDescriber(describeValue);
    provenance_setRecording(true);
}

nlohmann::json ChangeDump::changedBy(id object, id layer)
{
    nlohmann::json rows = nlohmann::json::array();
    addRows(rows, object, "");
    if (layer)
        addRows(rows, layer, "layer.");
    return rows.empty() ? nlohmann::json(nullptr) : rows;
}

} // namespace sim
