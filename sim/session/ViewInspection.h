#pragma once
// What `inspect ID TARGET` shows of a view: its class, dump id, frame in its window, the view's
// and its layer's properties as the dump writes them, and `changedBy`, the replacements that
// set them. A replacement often does its work on views it added or owns (a glass overlay, a
// background material): `changedInside` lists the views and layers below the target that
// replacements of the target's own class added or changed, each with those rows and its
// `addedBy`. A point target (@X,Y) names the deepest shown view there, whether or not it takes
// touches.
#include "sim/session/TargetFinder.h"

#include <nlohmann/json_fwd.hpp>

#include <string>

namespace sim {

// The deepest shown view under `point` (screen points) in the front-most window holding it.
id deepestViewAt(const std::vector<id>& frontToBack, CGPoint point);

// Throws TargetError when the target names nothing.
nlohmann::json inspectTarget(const TargetFinder& finder, const std::string& target);

// The entry as a short table for a person at a terminal.
std::string inspectionTable(const nlohmann::json& entry);

} // namespace sim
