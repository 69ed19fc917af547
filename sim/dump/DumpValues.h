#pragma once
// How the tree dump writes values: rects [x, y, w, h], points [x, y], sizes [w, h], colours
// [r, g, b, a] on the 0..1 scale. The dump never writes null: a value that is absent is
// written in its empty form — "" for text, [] for a list, [0, 0, 0, 0] (transparent, which
// is how an absent colour draws) for a colour, {"kind": "none"} for a path.
#include "platform/foundation/Geometry.h"
#include "platform/runtime/Send.h"

#include <nlohmann/json.hpp>

#include <vector>

namespace sim {

nlohmann::json rectJson(const CGRect& rect);
nlohmann::json pointJson(const CGPoint& point);
nlohmann::json sizeJson(const CGSize& size);

// A UIColor (its components asked for with getRed:green:blue:alpha:) or a CGColor.
nlohmann::json colourJson(id colour);
// {"kind": "rect" | "roundedRect" | "ellipse", "rect": [...]} plus "cornerRadius" for a
// rounded rectangle.
nlohmann::json pathJson(id path);
// The text of an NSString.
nlohmann::json textJson(id string);
// An NSNumber keeps its kind (boolean, integer or real); text stays text; a colour is a
// colour; anything else is written as its class name.
nlohmann::json valueJson(id value);
// A filter: its name when it is text or answers `name`, else its class name.
nlohmann::json filterJson(id filter);

} // namespace sim
