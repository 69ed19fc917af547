#include "sim/render/ToolkitChrome.h"

#include "sim/tree/ObjectReads.h"

#include "platform/foundation/NSArray.h"
#include "platform/toolkit/UIBlurEffect.h"

#include <algorithm>

namespace sim {

namespace {

constexpr long kChromeStyle = UIBlurEffectStyleSystemChromeMaterial;
constexpr long kAlertPanelStyle = UIBlurEffectStyleSystemThickMaterial;
constexpr double kAlertCornerRadius = 14;
constexpr double kAlertPadding = 12;
constexpr Rgba kAlertDimming { 0, 0, 0, 0.2 };

struct StyleMaterial {
    long style;
    double blurRadius;
    Rgba tint;
};

// Blur in points (the Gaussian's sigma), all at the system's vibrant saturation.
constexpr double kSaturation = 1.8;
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

LayerShape boundsShape(const LayerStyle& style) { return LayerShape { style.bounds, 0, false, kAllCorners }; }

// The column of an alert: the area its visible sublayers cover, with room on every side.
std::optional<ViewChrome> alertChrome(const LayerStyle& style)
{
    bool any = false;
    double minX = 0, minY = 0, maxX = 0, maxY = 0;
    for (id sublayer : NSArrayObjects(send<id()>(style.layer, SEL_("sublayers")))) {
        if (send<bool()>(sublayer, SEL_("hidden")))
            continue;
        const CGRect frame = standardizedRect(send<CGRect()>(sublayer, SEL_("frame")));
        const double right = frame.origin.x + frame.size.width, bottom = frame.origin.y + frame.size.height;
        minX = any ? std::min(minX, frame.origin.x) : frame.origin.x;
        minY = any ? std::min(minY, frame.origin.y) : frame.origin.y;
        maxX = any ? std::max(maxX, right) : right;
        maxY = any ? std::max(maxY, bottom) : bottom;
        any = true;
    }
    if (!any)
        return std::nullopt;
    const CGRect panel = CGRectMake(
        minX - kAlertPadding, minY - kAlertPadding, maxX - minX + 2 * kAlertPadding, maxY - minY + 2 * kAlertPadding);
    return ViewChrome { kAlertDimming, blurStyleMaterial(kAlertPanelStyle),
        LayerShape { panel, kAlertCornerRadius, true, kAllCorners } };
}

} // namespace

device::MaterialSettings blurStyleMaterial(long style)
{
    const auto found = std::find_if(std::begin(kStyleMaterials), std::end(kStyleMaterials),
        [style](const StyleMaterial& known) { return known.style == style; });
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
        if (blurStyle < 0)
            return std::nullopt;
        return ViewChrome { std::nullopt, blurStyleMaterial(blurStyle), style.shape };
    }
    if (isKindOfClassNamed(style.view, "_UIBarBackground"))
        return ViewChrome { std::nullopt, blurStyleMaterial(kChromeStyle), boundsShape(style) };
    if (isKindOfClassNamed(controllerOfView(style.view), "UIAlertController"))
        return alertChrome(style);
    return std::nullopt;
}

} // namespace sim
