#pragma once
// What `expect ID TARGET PROPERTY VALUE` reads inside a host process: a value of the tree dump
// of the view that TARGET names. PROPERTY is a path of the view's dump object, its parts
// joined by dots ("layer.cornerRadius", "frame.2"); a name the view's kind fields hold is found
// there too ("on" for "switch.on"). When the view has no such value, the one view of its table
// row that has it answers: "Dock" names the row's title, and its switch is "on".
#include "sim/session/TargetFinder.h"

#include <nlohmann/json.hpp>

#include <string>

namespace sim {

struct FoundProperty {
    nlohmann::json value;
    std::string from; // the dump id of the view it was read from
};

// Throws TargetError when the target names nothing, or neither it nor its row has the value
// (or several views of its row have it).
FoundProperty targetProperty(const TargetFinder& finder, const std::string& target, const std::string& property);

} // namespace sim
