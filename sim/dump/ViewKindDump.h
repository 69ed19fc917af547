#pragma once
// The fields the tree dump adds for particular kinds of view: "material" for a material view,
// "image" for an image view, "text" for a label, "table" for a table, "textField" for a text
// field, "stepper" for a stepper, "switch" for a switch, "visualEffect" for a visual-effect
// view, "menu" for a button
// that holds a menu, and "controller" for the view of a view controller. Each kind is
// recognised by its class, looked up by name, so a process without that family of classes
// simply has no such views; a new kind is one row of the table in ViewKindDump.cpp.
#include "sim/dump/DumpIds.h"

#include "platform/runtime/Send.h"

#include <nlohmann/json.hpp>

namespace sim {

// Objects the fields name (cells, controllers) are named by their identifiers in `ids`.
void addViewKindFields(nlohmann::json& out, id view, DumpIds& ids);

// {"recipe", "recipeName", "recipeDynamic", "inPlaceFilteringEnabled", "weighting",
// "groupName", "groupNameBase", "settings": {key: value}} — the settings are the base
// material settings the view's layer ends with, read by key; a value cleared to none is left
// out.
nlohmann::json materialJson(id materialView);

// {"size": [w, h], "scale", "renderingMode", "symbol", "file"} of an image view's image (the
// symbol name or the device path it was made from, each "" when it has none), plus
// "tintColor" for an image made with imageWithTintColor:; {} when the view shows none.
nlohmann::json imageJson(id image);

} // namespace sim
