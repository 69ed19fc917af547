/*
 * Decides which toolkit views get a blur material or a dimming layer besides their own drawing.
 * viewChromeOf tests the view's class, then its controller's, and the first match settles the
 * answer; blurStyleMaterial turns the blur style into radius, saturation and tint by looking it up
 * in kStyleMaterials.
 */
#include "sim/render/ToolkitChrome.h"

#include "sim/tree/ObjectReads.h"

#include "platform/foundation/NSArray.h"
#include "platform/toolkit/UIBlurEffect.h"

#include <algorithm>

namespace sim {

namespace {

constexpr long kChromeStyle = UIBlurEffectStyleSystemChromeMaterial;
constexpr long kAlertPanelStyle = UIBlurEffectStyleSystemThickMaterial;
constexpr Rgba kAlertDimming { 0, 0, 0, 0.2 };

struct StyleMaterial {
    long style;
    double blurRadius;
    Rgba tint;
};

// Blur in points (the Gaussian's sigma), all at the system's vibrant saturation.
constexpr double kSaturation = 1.8;
// Looked up by style, so the order of rows is free. The regular style's row must stay, as unknown
// styles fall back on it.
constexpr StyleMaterial kStyleMaterials[] = {
    { UIBlurEffectStyleExtraLight, 20, { 0.97, 0.97, 0.97, 0.8 } },
    { UIBlurEffectStyleLight, 20, { 1, 1, 1, 0.3 } },
    { UIBlurEffectStyleDark, 20, { 0.11, 0.11, 0.11, 0.73 } },
    { UIBlurEffectStyleRegular, 20, { 0.97, 0.97, 0.97, 0.6 } },
    { UIBlurEffectStyleProminent, 20, { 0.92, 0.92, 0.92, 0.8 } },
    { UIBlurEffectStyleSystemUltraThinMaterial, 15, { 1, 1, 1, 0.25 } },
    { UIBlurEffectStyleSystemThinMaterial, 18, { 1, 1, 1, 0.45 } },
    { UIBlurEffectStyleSystemMaterial, 22, { 0.98, 0.98, 0.98, 0.6 } },
    { UIBlurEffectStyleSystemThickMaterial, 25, { 0.96, 0.96, 0.96, 0.8 } },
    { UIBlurEffectStyleSystemChromeMaterial, 22, { 0.97, 0.97, 0.97, 0.75 } },
};

// Radius 0 gives square corners, so the material covers the view's full bounds whatever rounding
// the layer has.
LayerShape boundsShape(const LayerStyle& style) { return LayerShape { style.bounds, 0, false, kAllCorners }; }

} // namespace

device::MaterialSettings blurStyleMaterial(long style)
{
    const auto found = std::find_if(std::begin(kStyleMaterials), std::end(kStyleMaterials),
        [style](const StyleMaterial& known) { return known.style == style; });
    // The regular style is in the table, so this second call finds its row and goes no deeper.
    if (found == std::end(kStyleMaterials))
        return blurStyleMaterial(UIBlurEffectStyleRegular);
    device::MaterialSettings material;
    material.blurRadius = found->blurRadius;
    material.saturation = kSaturation;
    material.tint = found->tint;
    return material;
}

std::optional<ViewChrome> viewChromeOf(const LayerStyle& style)
{
    if (!style.view)
        return std::nullopt;
    if (isKindOfClassNamed(style.view, "UIVisualEffectView")) {
        const long blurStyle = UIBlurEffectGetStyle(send<id()>(style.view, SEL_("effect")));
        // A negative style has to stop here: blurStyleMaterial would not find it and would answer
        // with the regular material.
        if (blurStyle < 0)
            return std::nullopt;
        return ViewChrome { std::nullopt, blurStyleMaterial(blurStyle), style.shape };
    }
    if (isKindOfClassNamed(style.view, "_UIBarBackground"))
        return ViewChrome { std::nullopt, blurStyleMaterial(kChromeStyle), boundsShape(style) };
    // Tested before the controller, so a panel gets its material and not the dimming, even where
    // its controller is the alert's.
    if (isKindOfClassNamed(style.view, "_UIAlertControllerView"))
        return ViewChrome { std::nullopt, blurStyleMaterial(kAlertPanelStyle), style.shape };
    if (isKindOfClassNamed(controllerOfView(style.view), "UIAlertController"))
        return ViewChrome { kAlertDimming, std::nullopt, style.shape };
    return std::nullopt;
}

} // namespace sim
