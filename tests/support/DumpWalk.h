#pragma once
// Walks over the simulator's JSON tree dump.
#include <nlohmann/json.hpp>

#include <functional>
#include <string>
#include <vector>

// Every view below (and including) `view`, depth first: a view before its subviews.
inline void forEachView(const nlohmann::json& view, const std::function<void(const nlohmann::json&)>& visit)
{
    visit(view);
    for (const nlohmann::json& subview : view.at("subviews"))
        forEachView(subview, visit);
}

// A layer and the layers it lists as its own sublayers, depth first.
inline void forEachLayer(const nlohmann::json& layer, const std::function<void(const nlohmann::json&)>& visit)
{
    visit(layer);
    for (const nlohmann::json& sublayer : layer.at("sublayers"))
        forEachLayer(sublayer, visit);
}

// Every view below (and including) `view` of the class `className`, depth first.
inline std::vector<nlohmann::json> viewsOfClass(const nlohmann::json& view, const std::string& className)
{
    std::vector<nlohmann::json> found;
    forEachView(view, [&](const nlohmann::json& each) {
        if (each.at("class") == className)
            found.push_back(each);
    });
    return found;
}
