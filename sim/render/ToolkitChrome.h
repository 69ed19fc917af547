#pragma once
// What the device's render server draws for some toolkit views beyond their layers' own state:
// the blur of a visual-effect view (its blur effect's style as a material: what lies behind,
// blurred, saturated and tinted), the translucent chrome material behind a navigation bar
// (_UIBarBackground), and an alert's dimming (black at 0.2, over its whole view) and the thick
// material of its panel (_UIAlertControllerView, in the panel's own rounded shape). A view
// without an effect, or with an effect that is not a blur, has none.
#include "sim/render/LayerStyle.h"

#include "platform/materials/MaterialSettings.h"

#include <optional>

namespace sim {

struct ViewChrome {
    std::optional<Rgba> dimming; // laid over the whole of the view's bounds first
    std::optional<device::MaterialSettings> material;
    LayerShape shape; // where the material is drawn, in the layer's coordinates
};

std::optional<ViewChrome> viewChromeOf(const LayerStyle& style);

// The material of a blur effect's style (UIBlurEffectStyle); the regular style's for a style
// it does not know.
device::MaterialSettings blurStyleMaterial(long style);

} // namespace sim
