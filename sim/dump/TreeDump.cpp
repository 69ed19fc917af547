#include "sim/dump/TreeDump.h"

#include "sim/dump/ChangeDump.h"
#include "sim/dump/DumpValues.h"
#include "sim/dump/LayerDump.h"
#include "sim/dump/ViewKindDump.h"

#include "platform/foundation/NSArray.h"
#include "platform/toolkit/ConstraintMessages.h"
#include "platform/toolkit/LayoutConstraints.h"
#include "platform/toolkit/ViewMessages.h"

#include <string>
#include <string_view>
#include <unordered_set>

namespace sim {

namespace {

std::unordered_set<id> layersOf(const std::vector<id>& views)
{
    std::unordered_set<id> layers;
    for (id view : views)
        layers.insert(layerOf(view));
    return layers;
}

// The getter of a property from its attribute string (T@"UIView",&,N or with G<name>), when
// its type is an object; empty otherwise.
std::string objectGetterOf(Property property)
{
    std::string_view attributes = property_getAttributes(property);
    bool isObject = false;
    std::string getter = property_getName(property);
    while (!attributes.empty()) {
        const size_t comma = attributes.find(',');
        const std::string_view attribute = attributes.substr(0, comma);
        if (attribute.starts_with("T@"))
            isObject = true;
        else if (attribute.starts_with('G'))
            getter = std::string(attribute.substr(1));
        attributes = comma == std::string_view::npos ? std::string_view() : attributes.substr(comma + 1);
    }
    return isObject ? getter : std::string();
}

} // namespace

nlohmann::json TreeDump::windows(const std::vector<id>& windows)
{
    for (id window : windows)
        number(window);
    nlohmann::json out = nlohmann::json::array();
    for (id window : windows)
        out.push_back(view(window));
    return out;
}

std::vector<id> TreeDump::subviewsOf(id view) { return NSArrayObjects(send<id()>(view, SEL_("subviews"))); }

// Hands out the identifiers of the tree in traversal order before anything is written, so an
// added property that holds a view further down names the same identifier the view gets.
void TreeDump::number(id view)
{
    m_ids.idOf(view);
    const std::vector<id> subviews = subviewsOf(view);
    std::vector<id> layers { layerOf(view) };
    std::unordered_set<id> viewLayers = layersOf(subviews);
    while (!layers.empty()) {
        id layer = layers.back();
        layers.pop_back();
        m_ids.idOf(layer);
        const auto own = LayerDump::ownSublayers(layer, viewLayers);
        for (auto it = own.rbegin(); it != own.rend(); ++it)
            layers.push_back(it->second);
        viewLayers.clear(); // only the view's own layer holds subview layers
    }
    for (id subview : subviews)
        number(subview);
}

nlohmann::json TreeDump::view(id view)
{
    const std::vector<id> subviews = subviewsOf(view);
    LayerDump layers(m_ids);
    nlohmann::json out {
        { "class", object_getClassName(view) },
        { "id", m_ids.idOf(view) },
        { "frame", rectJson(frameOf(view)) },
        { "bounds", rectJson(boundsOf(view)) },
        { "hidden", send<bool()>(view, SEL_("hidden")) },
        { "alpha", alphaOf(view) },
        { "clipsToBounds", clipsToBounds(view) },
        { "userInteractionEnabled", isUserInteractionEnabled(view) },
        { "translatesAutoresizingMaskIntoConstraints", translatesAutoresizingMaskIntoConstraints(view) },
        { "backgroundColor", colourJson(backgroundColorOf(view)) },
        { "tintColor", colourJson(tintColorOf(view)) },
        { "constraints", device::activeConstraintCount(view) },
        { "associated", associated(view) },
        { "layer", layers.dump(layerOf(view), layersOf(subviews)) },
    };
    // Where the view keeps its content clear of the status bar, the home indicator and bars.
    const UIEdgeInsets safe = safeAreaInsetsOf(view);
    out["safeAreaInsets"] = { safe.top, safe.left, safe.bottom, safe.right };
    addViewKindFields(out, view, m_ids);
    ChangeDump::write(out, view, layerOf(view));
    nlohmann::json children = nlohmann::json::array();
    for (id subview : subviews)
        children.push_back(this->view(subview));
    out["subviews"] = std::move(children);
    return out;
}

// Each object-typed property declared on the view's class chain (the nearest declaration of
// a name wins) whose getter has the object shape and answers an object.
nlohmann::json TreeDump::associated(id view)
{
    nlohmann::json out = nlohmann::json::object();
    std::unordered_set<std::string> seen;
    const Signature* objectGetter = signatureOf<ImpOf<id()>>();
    for (Class cls = object_getClass(view); cls; cls = class_getSuperclass(cls)) {
        for (Property property : class_copyPropertyList(cls)) {
            const std::string name = property_getName(property);
            const std::string getter = objectGetterOf(property);
            if (!seen.insert(name).second || getter.empty())
                continue;
            Method method = class_getInstanceMethod(object_getClass(view), sel(getter.c_str()));
            if (!method || !sameSignature(method_getSignature(method), objectGetter))
                continue;
            if (id held = send<id()>(view, sel(getter.c_str())))
                out[name] = m_ids.idOf(held);
        }
    }
    return out;
}

} // namespace sim
