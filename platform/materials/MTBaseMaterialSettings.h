#pragma once
// MTBaseMaterialSettings: the values a material layer draws with, reached by key as the host
// reaches them: setValue:forKey: void(id value, id key) and valueForKey: id(id key).
//
// The keys are "blurRadius" (Gaussian blur of the backdrop, in points), "zoom" (the backdrop
// is drawn at scale 1 + zoom), "saturation" (1 leaves the backdrop's colour as it is),
// "brightness" (an offset: 0 leaves the backdrop as it is, below 0 darkens), "luminanceAmount"
// (0 to 1), "blurInputQuality" (text such as "default" or "high") and "tintColor" (a UIColor
// laid over the result). Numbers are NSNumbers and each value is kept exactly as given, so a
// number keeps its kind. None clears a value. New settings hold the clear material's values (no
// blur, no zoom, saturation 1, brightness 0, no luminance, quality "default", no tint).
//
// A key outside this list, or a value of another kind (text for a number, a number for the
// quality, a tint that is no colour), is refused with a log line and the setting keeps its
// value: a mistyped key in a hook then shows in the log instead of taking the host process
// down. valueForKey: of an unknown key answers none, also with a log line.
//
// One instance belongs to each MTMaterialSettings (held strongly) and lives as long as it.
#include "platform/runtime/Send.h"

#include <string>
#include <vector>

Class MTBaseMaterialSettingsClass();

namespace device {

// The keys the base material settings know, in the order a recipe loads them.
const std::vector<std::string>& materialSettingKeys();

} // namespace device
