#include "tweak/effects/GlassRim.h"

#include "tweak/core/HostToolkit.h"

namespace lumiqa {

namespace {

constexpr double kHairlineAlpha = 0.1;

} // namespace

id hairlineBorderColor()
{
    id hairline = send<id(double)>(whiteColor(), SEL_("colorWithAlphaComponent:"), kHairlineAlpha);
    return send<id()>(hairline, SEL_("CGColor"));
}

void outlineGlassRim(id layer, const RimOutline& outline)
{
    send<void(bool)>(layer, SEL_("setMasksToBounds:"), true);
    send<void(id)>(layer, SEL_("setCornerCurve:"), outline.cornerCurve);
    send<void(double)>(layer, SEL_("setCornerRadius:"), outline.cornerRadius);
    send<void(id)>(layer, SEL_("setBorderColor:"), hairlineBorderColor());
    send<void(double)>(layer, SEL_("setBorderWidth:"), outline.borderWidth);
    // The host's private switch, after the curve: the shape is what the host makes of both.
    send<void(bool)>(layer, SEL_("setContinuousCorners:"), true);
}

} // namespace lumiqa
