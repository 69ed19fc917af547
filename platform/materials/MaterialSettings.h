#pragma once
// What the renderer draws for a material layer: the base material settings the layer ends
// with, after its own configuration and after anything a replaced method changed in them.
#include "platform/runtime/Send.h"

#include <array>
#include <optional>
#include <string>

namespace device {

// A snapshot of one material layer's settings, read through messages as the host reads them.
// Numbers are converted to double whatever their kind; a value cleared to none reads as 0
// (text as empty, the tint as clear).
struct MaterialSettings {
    double blurRadius { 0 };                   // Gaussian blur of the backdrop, in points
    double zoom { 0 };                         // the backdrop is drawn at scale 1 + zoom
    double saturation { 1 };                   // 1 leaves the colour as it is
    double brightness { 0 };                   // offset: 0 leaves the backdrop as it is, below 0 darkens
    double luminanceAmount { 0 };              // 0 to 1
    std::string blurInputQuality;              // "default", "high", ...
    std::array<double, 4> tint { 0, 0, 0, 0 }; // r, g, b, a on the 0 to 1 scale, laid over the result
    double weighting { 1 };                    // the layer's weighting, how strongly the material applies
};

// The settings of `layer` (an MTMaterialLayer or a subclass); none for no object or any other
// kind of layer.
std::optional<MaterialSettings> materialSettingsOf(id layer);

} // namespace device
