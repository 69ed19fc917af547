#include "tweak/effects/GlassRim.h"

#include "tweak/core/HostToolkit.h"

#include "platform/runtime/Ref.h"
#include "platform/toolkit/ColorMessages.h"
#include "platform/toolkit/LayerMessages.h"

namespace lumiqa {

namespace {

constexpr double kHairlineAlpha = 0.1;

} // namespace

// Made once: every rim of every pass asks for the same colour.
id hairlineBorderColor()
{
    static const Ref<Object> kept = [] {
        AutoreleasePool pool;
        id hairline = send<id(double)>(whiteColor(), SEL_("colorWithAlphaComponent:"), kHairlineAlpha);
        return Ref<Object>(CGColorOf(hairline));
    }();
    return kept.get();
}

void outlineGlassRim(id layer, const RimOutline& outline)
{
    setMasksToBounds(layer, true);
    setCornerCurve(layer, outline.cornerCurve);
    setCornerRadius(layer, outline.cornerRadius);
    setBorderColor(layer, hairlineBorderColor());
    setBorderWidth(layer, outline.borderWidth);
    // The host's private switch, after the curve: the shape is what the host makes of both.
    setContinuousCorners(layer, true);
}

} // namespace lumiqa
