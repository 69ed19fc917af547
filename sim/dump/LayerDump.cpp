/*
 * Writes a layer's properties to JSON and then calls itself for the sublayers that back no view.
 * ownSublayers makes that choice both here and when TreeDump numbers the tree, so the two walks
 * must go on using it alike for identifiers to follow traversal order. Identifiers come from the
 * DumpIds shared with the rest of the dump; the JSON itself is built up in the returned value.
 */
#include "sim/dump/LayerDump.h"

#include "platform/foundation/CollectionMessages.h"
#include "platform/foundation/NSArray.h"
#include "platform/toolkit/LayerMessages.h"
#include "platform/toolkit/ViewMessages.h"
#include "sim/dump/ChangeDump.h"
#include "sim/dump/DumpValues.h"

namespace sim {

// The index counts skipped layers too, so it is the place in the full list. With sublayers A, B, C
// and B in `viewLayers`, the result is (0, A), (2, C), which shows that something sits between
// them.
std::vector<std::pair<long, id>> LayerDump::ownSublayers(id layer, const std::unordered_set<id>& viewLayers)
{
    std::vector<std::pair<long, id>> own;
    long index = 0;
    for (id sublayer : NSArrayObjects(send<id()>(layer, SEL_("sublayers")))) {
        if (!viewLayers.count(sublayer))
            own.emplace_back(index, sublayer);
        ++index;
    }
    return own;
}

nlohmann::json LayerDump::dump(id layer, const std::unordered_set<id>& viewLayers)
{
    id filterArray = filtersOf(layer);
    // A layer with no filters array gets null and one with an empty array gets [], so the two can
    // be told apart.
    nlohmann::json filters = filterArray ? nlohmann::json::array() : nlohmann::json(nullptr);
    for (id filter : NSArrayObjects(filterArray))
        filters.push_back(filterJson(filter));
    id compositingFilter = compositingFilterOf(layer);

    // A braced list of pairs whose first parts are strings becomes a JSON object; one entry of
    // another shape would turn the whole list into an array.
    nlohmann::json out {
        { "class", object_getClassName(layer) },
        { "id", m_ids.idOf(layer) },
        { "name", textJson(send<id()>(layer, SEL_("name"))) },
        { "frame", rectJson(frameOf(layer)) },
        { "bounds", rectJson(boundsOf(layer)) },
        { "cornerRadius", cornerRadiusOf(layer) },
        { "cornerCurve", textJson(cornerCurveOf(layer)) },
        { "continuousCorners", hasContinuousCorners(layer) },
        { "maskedCorners", maskedCornersOf(layer) },
        { "masksToBounds", masksToBounds(layer) },
        { "borderWidth", borderWidthOf(layer) },
        { "borderColor", colourJson(borderColorOf(layer)) },
        { "shadowPath", pathJson(shadowPathOf(layer)) },
        { "shadowColor", colourJson(shadowColorOf(layer)) },
        { "shadowOffset", sizeJson(shadowOffsetOf(layer)) },
        { "shadowOpacity", shadowOpacityOf(layer) },
        { "shadowRadius", shadowRadiusOf(layer) },
        { "invertsShadow", invertsShadow(layer) },
        { "filters", filters },
        { "compositingFilter", compositingFilter ? filterJson(compositingFilter) : nlohmann::json(nullptr) },
        { "contentsScale", contentsScaleOf(layer) },
    };
    addGradient(out, layer);
    ChangeDump::write(out, layer);

    // Below a layer that backs no view, every sublayer is the layer's own: subview layers
    // only ever sit in their superview's layer.
    nlohmann::json sublayers = nlohmann::json::array();
    for (const auto& [index, sublayer] : ownSublayers(layer, viewLayers)) {
        nlohmann::json written = dump(sublayer, {});
        // The index is added here because the nested call knows nothing of the layer's place in
        // its parent.
        written["index"] = index;
        sublayers.push_back(std::move(written));
    }
    out["sublayers"] = std::move(sublayers);
    return out;
}

// Adds to `out` in place and leaves it as it was for a layer that is no gradient.
void LayerDump::addGradient(nlohmann::json& out, id layer)
{
    // The class is looked up by name at run time, so a process without it gets no gradient fields.
    Class gradientClass = objc_getClass("CAGradientLayer");
    if (!gradientClass || !object_isKindOfClass(layer, gradientClass))
        return;
    nlohmann::json colours = nlohmann::json::array();
    for (id colour : NSArrayObjects(colorsOf(layer)))
        colours.push_back(colourJson(colour));
    // Locations are read apart from the colours and not paired with them, so the two lists may
    // differ in length.
    nlohmann::json locations = nlohmann::json::array();
    for (id location : NSArrayObjects(locationsOf(layer)))
        locations.push_back(doubleValueOf(location));
    out["colors"] = std::move(colours);
    out["locations"] = std::move(locations);
    out["startPoint"] = pointJson(startPointOf(layer));
    out["endPoint"] = pointJson(endPointOf(layer));
}

} // namespace sim
